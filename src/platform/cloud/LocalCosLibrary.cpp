// The stand-ins of cloud storage: its library, and the endpoints that answer while no hosts are set.

#include "core/FileUtil.h"
#include "core/GetServerTime.h"
#include "core/JsonUtil.h"
#include "core/net/LocalHttpService.h"
#include "platform/cloud/CosAdapter.h"
#include "platform/cloud/CosToken.h"

namespace {

constexpr int kCredentialSeconds = 1800;
constexpr const char *kNotFound = R"({"statusCode":404,"errorCode":-1,"msg":""})",
                     *kRefused = R"({"statusCode":400,"errorCode":-1,"msg":"The object cannot be copied."})";

const bool kCredentials = LocalHttpService::Serve(CosToken::kEndpointPath, [](const HttpRequest&) {
  return HttpResponse{
      fmt::format(R"({{"secretid":"local","secretkey":"local","token":"local","expire_time":{},"err_code":0}})",
                  GetServerTime::LocalTime() + kCredentialSeconds)};
});

const bool kTimestamp = LocalHttpService::Serve(CosToken::kTimestampPath, [](const HttpRequest&) {
  return HttpResponse{std::to_string(GetServerTime::LocalTime())};
});

std::string Copy(const std::string& from, const std::string& to) {
  if (!FileUtil::FileExists(from)) return kNotFound;
  try {
    FileUtil::CopyFile(from, to, true);
    return "true";
  } catch (const std::exception&) {
    return kRefused;
  }
}

std::string Perform(const std::string& method, const Shared<CosArgs>& request) {
  if (!request || !FileUtil::StaysInsideFolder(request->cosPath)) return kRefused;
  const std::string object = LocalCosLibrary::Folder() + "/" + request->cosPath;
  if (method == "putData") return Copy(request->updateFilePath, object);
  if (method == "getData") return Copy(object, request->savePathDir + "/" + request->savedFileName);
  return FileUtil::FileExists(object) ? "true" : kNotFound;
}

}  // namespace

std::string LocalCosLibrary::Folder() { return FileUtil::PersistentDataPath() + "/cloud"; }

void LocalCosLibrary::Call(const std::string& method, const std::string& requestJson) {
  const std::string answer = Perform(method, JsonUtil::FromJson<CosArgs>(requestJson));
  if (method == "putData") return CosAdapter::Instance()->CallPutData(answer);
  if (method == "getData") return CosAdapter::Instance()->CallGetData(answer);
  CosAdapter::Instance()->CallHeadData(answer);
}
