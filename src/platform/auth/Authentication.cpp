/*
 * Sends identity checks, queries and login reports to the real-name relay and turns its answers
 * into ResponseData. GetIdCard, QueryIdCard and Loginout each call InitConfig before they build a
 * request, because it sets the static credentials and the test flag that the address, the
 * encryption and the signature read. A posted body is encrypted first and signed in that form,
 * while a query has no body and signs its parameter. ReadAnswerFor has GetResult parse an answer
 * before the caller's callback sees it.
 */
#include "platform/auth/Authentication.h"

#include <regex>

#include "core/GetServerTime.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "core/StringUtil.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceAddress.h"
#include "platform/auth/AuthenticationAsset.h"
#include "platform/auth/IdCard.h"
#include "platform/sdk/AndroidJavaClassMgr.h"

namespace Korvane::Authentication {
namespace {

using ResponseData = Authentication::ResponseData;

constexpr const char* kRequestFailed = "实名认证接口 请求错误";

struct Identity {
  std::string name, idNum, ai;
  FIELDS(name, idNum, ai)
};

// One login or logout. `di` is written only for a guest, and Loginout sets `ct` to kGuest only in
// test mode, so an ordinary report carries no device id.
struct Behaviour {
  static constexpr int kGuest = 2;

  int no = 1;
  std::string si;
  int bt = 0;
  int64_t ot = 0;
  std::string di;
  int ct = 0;
  std::string pi;

  void ListFields(auto& list) {
    list.Add("no, si, bt, ot", no, si, bt, ot);
    if (ct == kGuest) list.Add("di", di);
    list.Add("ct, pi", ct, pi);
  }
};

struct Report {
  std::vector<Behaviour> collections;
  FIELDS(collections)
};

// The envelope in both directions: around the encrypted text of a request and around the Verdict
// of an answer.
template <class T>
struct WithData {
  T data;
  FIELDS(data)
};

// Optional, because 0 means success and a missing code must not be mistaken for it.
struct ErrorCode {
  std::optional<int> errcode;
  FIELDS(errcode)
};

struct Verdict {
  struct Result {
    std::string pi;
    int status = -1;
    FIELDS(pi, status)
  };
  Result result;
  FIELDS(result)
};

void Note(const std::string& line) { Log::i("[实名认证]===" + line); }

// Empty when the secret key is no key.
std::string BodyEncrypt(const std::string& json) {
  try {
    return JsonUtil::ToJson(WithData<std::string>{AesGcm::Encrypt(json, Authentication::secretKey)});
  } catch (const std::exception&) {
    Log::w("The real-name relay's secret key is not 32 hexadecimal digits.");
    return "";
  }
}

// `parameters` is each name of the address's query followed by its value.
HttpHeaders SignedHeaders(const std::string& parameters, const std::string& body) {
  const std::string timestamps = ToText(Tools::GetNowTimeStamp()) + "123";
  // The relay has to rebuild this text, so its order matters and the timestamp must be the one
  // sent in the header. For a query with `ai` "x" the text is the key, "aix", "appId" and so on,
  // with nothing at the end; for a post the parameters are empty and the encrypted body ends it.
  const std::string signText = fmt::format("{}{}appId{}bizId{}timestamps{}{}", Authentication::secretKey, parameters,
                                           Authentication::appID, Authentication::bizId, timestamps, body);
  return {{"Content-Type", "application/json;charset=utf-8"},
          {"appId", Authentication::appID},
          {"bizId", Authentication::bizId},
          {"timestamps", timestamps},
          {"sign", Authentication::SHA256(signText)}};
}

// Read `isTest` only after InitConfig has run. A test code without test mode still leads to the
// normal host and path.
std::string Address(const char* hostSetting, const char* path, const char* testPath, const std::string& testCode) {
  const bool usesTestPath = Authentication::isTest && !testCode.empty();
  return usesTestPath ? ServiceAddress("realName.testHost", testPath + testCode) : ServiceAddress(hostSetting, path);
}

HttpClient::CallBack ReadAnswerFor(Authentication::CallBack callBack) {
  return [callBack](const HttpRet& answer) {
    const auto result =
        answer.isOk() ? Authentication::GetResult(answer.text()) : ResponseData{.errmsg = kRequestFailed};
    // Only the two codes are logged, since `errmsg` holds the whole answer and with it the token.
    Note(answer.isOk() ? fmt::format("errcode:{} status:{}", result.errcode, result.status) : kRequestFailed);
    callBack(result);
  };
}

void Post(const std::string& address, const std::string& json, const Authentication::CallBack& callBack) {
  const std::string body = BodyEncrypt(json);
  // Without a usable key nothing is sent, and the callback gets errcode kNoAnswer before Post
  // returns.
  if (body.empty()) return callBack(ResponseData{.errmsg = kRequestFailed});
  HttpClient::Post(address, body, ReadAnswerFor(callBack), SignedHeaders("", body));
}

}  // namespace

// True means that the callback has run or will run, so a local rejection also returns true, after
// calling back at once. Here only the name's presence and the number's 18 characters are tested,
// not its check character. The dialog opens after both early exits, so neither leaves it on
// screen.
bool Authentication::GetIdCard(const std::string& name, const std::string& idNumber, const std::string& ai,
                               CallBack callBack, const std::string& testCode) {
  if (name.empty() || StringUtil::Characters(idNumber).size() != IdCard::kLength) {
    callBack(ResponseData{.errcode = ResponseData::kRejectedLocally, .errmsg = "姓名或身份证号不正确"});
    return true;
  }
  if (!InitConfig()) return false;
  NativeLoadingDialog::ShowLoading();
  Post(Address("realName.checkHost", kCheckPath, "/test/authentication/check/", testCode),
       JsonUtil::ToJson(Identity{name, idNumber, ai}), callBack);
  return true;
}

bool Authentication::QueryIdCard(const std::string& ai, CallBack callBack, const std::string& testCode) {
  if (!InitConfig()) return false;
  const std::string address = Address("realName.queryHost", kQueryPath, "/test/authentication/query/", testCode);
  // Logged before `ai` is appended, which keeps the digest of the identity number out of the log.
  Note("Get:" + address);
  HttpClient::Get(address + "?ai=" + ai, ReadAnswerFor(callBack), SignedHeaders("ai" + ai, ""));
  return true;
}

void Authentication::Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode) {
  if (!InitConfig()) return;
  const Behaviour behaviour{.si = Tools::md5("korvane" + ai),
                            .bt = bt,
                            .ot = GetTimeStamp(),
                            .di = Settings::Get("realName.testDeviceId"),
                            .ct = isTest ? Behaviour::kGuest : 0,
                            .pi = pi};
  const std::string address = Address("realName.queryHost", kReportPath, "/test/collection/loginout/", testCode);
  Note("Post:" + address);
  Post(address, JsonUtil::ToJson(Report{{behaviour}}), {});
}

// False when there is no configuration. In test mode the test credentials replace whatever is
// there at every call. Otherwise the settings fill in only when one of the three is empty, so a
// complete set fetched by AuthenticationAsset stays in force.
bool Authentication::InitConfig() {
  const auto config = AuthenticationAsset::GetConfig();
  if (!config) return false;
  // A tuple of references: assigning to it writes appID, secretKey and bizId themselves.
  auto credentials = std::tie(appID, secretKey, bizId);
  if (config->isTest) {
    credentials = std::tie(config->appID_test, config->secretKey_test, config->bizId_test);
    isTest = true;
    Note("当前为测试模式, 请在AuthenticationAsset中取消选择测试");
  } else if (appID.empty() || secretKey.empty() || bizId.empty()) {
    credentials = std::tie(config->appID, config->secretKey, config->bizId);
  }
  return true;
}

// An answer without a readable errcode keeps kNoAnswer, and one with another code than 0 keeps
// status -1. {"errcode":0,"data":{"result":{"status":2}}} gives errcode 0, status 2 (kRefused) and
// an empty `pi`. With errcode 0 but unreadable data the status stays -1, so callers must test both
// values.
ResponseData Authentication::GetResult(const std::string& text) {
  ResponseData response{.errmsg = text};
  // Read on its own first, since an error's "data" may be anything.
  const auto head = JsonUtil::FromJson<ErrorCode>(text);
  if (!head || !head->errcode) return response;
  response.errcode = *head->errcode;
  if (response.errcode != 0) return response;
  if (const auto verdict = JsonUtil::FromJson<WithData<Verdict>>(text)) {
    response.pi = verdict->data.result.pi;
    response.status = verdict->data.result.status;
  }
  return response;
}

int64_t Authentication::GetTimeStamp() { return GetServerTime::LocalTime(); }

std::string Authentication::SHA256(const std::string& text) { return Crypto::HexEncode(Crypto::Sha256(text)); }

// Cuts first and masks afterwards. A secret that the cut splits is still masked, as the pattern
// needs no closing quote. "pi":"abc" becomes "pi":"***", and ai=abc&x becomes ai=***&x.
std::string Authentication::MaskSecrets(const std::string& text) {
  constexpr size_t kLongestLine = 1000;
  static const std::regex kSecret(R"re(("(?:pi|ai|secretKey)"\s*:\s*"?|\bai=)[^",}&\s]*)re", std::regex::icase);
  return std::regex_replace(text.substr(0, kLongestLine), kSecret, "$1***");
}

}  // namespace Korvane::Authentication
