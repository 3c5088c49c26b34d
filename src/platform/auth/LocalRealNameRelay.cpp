// Stands in for the real-name relay and the maker's lists while no hosts are set. It confirms every well-formed
// number, and keeps nothing.

#include "core/JsonUtil.h"
#include "core/crypto/Crypto.h"
#include "core/net/LocalHttpService.h"
#include "platform/auth/Authentication.h"
#include "platform/auth/IdCard.h"

namespace {

using Korvane::Authentication::Authentication;

constexpr const char* kConfirmed = R"({"errcode":0,"data":{"result":{"status":0,"pi":"local"}}})";
constexpr const char* kRefused = R"({"errcode":0,"data":{"result":{"status":2}}})";

// Both the envelope and what it holds.
struct CheckBody {
  std::string data, idNum;
  FIELDS(data, idNum)
};

// A mistyped number has to be refused: it would count as a minor's for good.
HttpResponse Check(const HttpRequest& request) {
  CheckBody body;
  JsonUtil::Read(request.body, ValueOf(body));
  JsonUtil::Read(AesGcm::Decrypt(body.data, Authentication::secretKey), ValueOf(body));
  return {IdCard::CheckChinaIDCardNumberFormat(body.idNum) ? kConfirmed : kRefused};
}

bool ServeText(const char* path, const char* text) {
  return LocalHttpService::Serve(path, [text](const HttpRequest&) { return HttpResponse{text}; });
}

const bool kServed[] = {
    LocalHttpService::Serve(Authentication::kCheckPath, &Check),
    ServeText(Authentication::kQueryPath, kConfirmed),
    ServeText(Authentication::kReportPath, R"({"errcode":0})"),
    ServeText(Authentication::kSettingsPath, R"({"data":[]})"),
    ServeText("/api/getHolidayDate.php", R"({"holiday":[],"notrestday":[]})"),
};

}  // namespace
