#include "platform/cloud/CosMgr.h"

#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "core/Tools.h"
#include "core/net/ServiceAddress.h"
#include "core/storage/UserData.h"
#include "core/time/TimeMgr.h"
#include "platform/cloud/CosAdapter.h"
#include "platform/cloud/CosToken.h"

namespace {

constexpr const char* kProjectNames[] = {"velmora", "tessaly", "travel", "other"};
constexpr float kLongestLoadingSeconds = 20;
const CosRet kNoToken{-1, "GetToken fail"};

CosArgsConfig Storage(const char* region, const char* bucketSetting, const char* hostSetting) {
  return {region, Settings::Get(bucketSetting), ServiceAddress(hostSetting, CosToken::kEndpointPath)};
}

CosArgsConfig ChinaStorage() { return Storage(CosArgs::kChinaRegion, "cloud.bucket", "cloud.host"); }

void Direct(CosArgs& request, const CosArgsConfig& storage) {
  request.region = storage.region;
  request.bucket = storage.bucket;
  request.url = storage.url;
}

// The loading dialog goes with the answer, or after a while without one.
template <class Result>
Action<const Result&> EndingLoading(Action<const Result&> callBack) {
  const Action<> hide = [] { CosTips::HideLoading(); };
  TimeMgr::Instance()->AddTask(kLongestLoadingSeconds, false, hide);
  return [hide, callBack](const Result& result) {
    hide();
    TimeMgr::Instance()->RemoveTask(hide);
    callBack(result);
  };
}

void Head(const CosArgs& request, CosMgr::HeadCallBack callBack) {
  CosToken::GetToken(request, "get", [callBack](std::optional<CosArgs> granted) {
    if (!granted) return callBack(CosHeadRet::Failure(0, -1));
    CosTips::ShowLoading("3", granted->showLoading);
    CosAdapter::Instance()->HeadData(JsonUtil::ToJson(*granted), callBack);
  });
}

void Put(const CosArgs& request, CosMgr::CallBack callBack) {
  CosToken::GetToken(request, "put", [callBack](std::optional<CosArgs> granted) {
    if (!granted) return callBack(kNoToken);
    CosTips::ShowLoading("3", granted->showLoading);
    CosAdapter::Instance()->PutData(JsonUtil::ToJson(*granted), callBack);
  });
}

CosRet FinishDownload(CosRet result, const std::string& partial, const std::string& target) {
  std::error_code error;
  if (result.IsSuc()) std::filesystem::rename(partial, target, error);
  if (error) result = {-1, error.message()};
  std::filesystem::remove(partial, error);
  return result;
}

void Get(CosArgs request, const std::filesystem::path& target, CosMgr::CallBack callBack) {
  request.savePathDir = target.parent_path();
  request.savedFileName = target.filename().string() + ".part";
  const std::string partial = request.savePathDir + "/" + request.savedFileName;
  CosToken::GetToken(request, "get", [=](std::optional<CosArgs> granted) {
    if (!granted) return callBack(kNoToken);
    CosTips::ShowLoading("3", granted->showLoading);
    CosAdapter::Instance()->GetData(JsonUtil::ToJson(*granted),
                                    [=](const CosRet& result) { callBack(FinishDownload(result, partial, target)); });
  });
}

}  // namespace

void CosMgr::Init(CosProjectName project, const std::string& dataPath, CosRegionType region) {
  if (std::exchange(isInit, true)) return;
  if (region == CosRegionType::EN) {
    cosArgsConfig = Storage(CosArgs::kOverseasRegion, "cloud.overseasBucket", "cloud.overseasHost");
  } else if (project == CosProjectName::velmora) {
    cosArgsConfig = Storage(CosArgs::kChinaRegion, "cloud.velmoraBucket", "cloud.velmoraHost");
  } else {
    cosArgsConfig = ChinaStorage();
  }
  cosArgsConfig.projectName = kProjectNames[static_cast<int>(project)];
  cosArgsConfig.dataPath = dataPath;
}

void CosMgr::GetUser(CallBack callBack) {
  if (CheckInit()) Get(NewUserRequest(), UserData::FilePath(), callBack);
}

void CosMgr::PutUser() {
  if (!CheckInit()) return;
  CosArgs request = NewUserRequest();
  request.updateFilePath = UserData::FilePath();
  if (!FileUtil::FileExists(request.updateFilePath)) UserData::GetData()->SetTkId(request.unionID);
  Put(request, {});
}

void CosMgr::HeadUser(HeadCallBack callBack) {
  isInit ? Head(NewUserRequest(), callBack) : callBack(CosHeadRet::Failure(-1, -1));
}

void CosMgr::HeadData(const std::string& unionID, HeadCallBack callBack) {
  if (CheckInit()) Head(NewRequest(CosArgs::Type::Data, unionID), EndingLoading(callBack));
}

void CosMgr::GetData(const std::string& unionID, CallBack callBack) {
  if (CheckInit()) Get(NewRequest(CosArgs::Type::Data, unionID), CosConst::DownloadFile(), EndingLoading(callBack));
}

void CosMgr::PutData(const std::string& unionID, CallBack callBack) {
  if (CheckInit()) Put(NewRequest(CosArgs::Type::Data, unionID), EndingLoading(callBack));
}

void CosMgr::PutLogData(const std::string& unionID, CallBack callBack) {
  if (CheckInit()) Put(NewRequest(CosArgs::Type::CrashLog, unionID), EndingLoading(callBack));
}

bool CosMgr::CheckInit() const {
  if (!isInit) Log::w("Cos 还未 初始化!");
  return isInit;
}

CosArgs CosMgr::NewRequest(CosArgs::Type type, const std::string& unionID) const {
  CosArgs request;
  Direct(request, cosArgsConfig);
  request.type = static_cast<int>(type);
  request.projectName = cosArgsConfig.projectName;
  request.unionID = unionID;
  request.savePathDir = CosConst::DownloadFolder();
  request.savedFileName = CosConst::kDownloadName;
  return request;
}

// Identities stay in China, whatever the game's region.
CosArgs CosMgr::NewUserRequest() const {
  CosArgs request = NewRequest(CosArgs::Type::User, Tools::GetTkID());
  Direct(request, ChinaStorage());
  request.showLoading = false;
  return request;
}
