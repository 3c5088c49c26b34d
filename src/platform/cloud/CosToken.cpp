#include "platform/cloud/CosToken.h"

#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceAddress.h"
#include "core/storage/UserData.h"
#include "core/time/HttpTimeClient.h"

namespace {

struct COSPostData {
  std::string action, credential;
  FIELDS(action, credential)
};

struct Credentials {
  std::string secretid, secretkey, token;
  int64_t expire_time = 0;
  int err_code = 0;
  FIELDS(secretid, secretkey, token, expire_time, err_code)
};

// Asks a region's sources for the time and takes the first answer; 0 when none has one. An answer that was long on
// its way is stale, so then they are asked once more.
class CosTime : public std::enable_shared_from_this<CosTime> {
 public:
  CosTime(const std::string& region, Action<int64_t> onTime)
      : m_IsOverseas(region == CosArgs::kOverseasRegion), m_OnTime(std::move(onTime)) {}

  void Ask() {
    ++m_Pass;
    m_Began = Host::RealSeconds();
    m_Unanswered = 0;
    if (m_IsOverseas) AskSource("text", ServiceAddress("cloud.timestampHost", CosToken::kTimestampPath));
    AskSource("time", ServiceAddress(m_IsOverseas ? "cloud.overseasTimeHost" : "cloud.timeHost", "/time_json.php"));
  }

 private:
  static constexpr double kStaleSeconds = 10;

  void AskSource(const std::string& kind, const std::string& url) {
    ++m_Unanswered;
    HttpClient::Get(url, [self = shared_from_this(), kind, pass = m_Pass](const HttpRet& answer) {
      if (pass != self->m_Pass) return;
      self->OnAnswer(answer.isOk() ? HttpTimeClient::ParseTime(kind, answer.text()) : 0, answer.msg);
    });
  }

  void OnAnswer(int64_t time, const std::string& error) {
    if (!m_OnTime || (--m_Unanswered > 0 && time <= 0)) return;
    if (time <= 0) {
      Log::w("No source tells cloud storage the time. " + error);
      CosAnalytics::CosExc("CosTimeError", error);
    } else if (m_Pass == 1 && Host::RealSeconds() - m_Began >= kStaleSeconds) {
      return Ask();
    }
    std::exchange(m_OnTime, {})(time);
  }

  bool m_IsOverseas;
  Action<int64_t> m_OnTime;
  int m_Pass = 0, m_Unanswered = 0;
  double m_Began = 0;
};

std::optional<CosArgs> WithCredentials(CosArgs request, const std::string& accessPath, const HttpRet& answer) {
  if (!answer.isOk()) {
    Log::w("tmpkey fail");
    Log::i("换取临时密钥失败! error:" + answer.msg);
    CosAnalytics::CosExc("CosPostToken", answer.msg);
    return std::nullopt;
  }
  const auto credentials = JsonUtil::FromJson<Credentials>(answer.text());
  if (!credentials || credentials->err_code >= 1) {
    Log::i(MString::Format("换取临时密钥失败! error:{0}{1}", answer.msg, credentials ? credentials->err_code : -1));
    return std::nullopt;
  }
  request.secretid = credentials->secretid;
  request.secretkey = credentials->secretkey;
  request.token = credentials->token;
  request.expire_time = credentials->expire_time;
  request.otherStr = answer.text();
  request.SetPaths(accessPath);
  Log::i("换取临时密钥成功!");
  return request;
}

}  // namespace

void CosToken::GetToken(const CosArgs& request, const std::string& action, Continuation continuation) {
  CosTips::ShowLoading("1", request.showLoading);
  const Action<int64_t> onTime = [=](int64_t time) {
    if (time > 0) return PostMsg(time, request, action, continuation);
    Log::i("服务器时间获取失败!");
    continuation(std::nullopt);
  };
  if (request.GetType() == CosArgs::Type::User && Tools::IsGetServerTime()) return onTime(Tools::GetServerTime());
  std::make_shared<CosTime>(request.region, onTime)->Ask();
}

void CosToken::PostMsg(int64_t time, const CosArgs& request, const std::string& action, Continuation continuation) {
  const std::string accessPath = request.AccessPath();
  const std::string claim = fmt::format("korvane:{}:{}", time, accessPath);
  const COSPostData body{action, UserData::AesEncrypt_ECB(claim, Settings::Get("keys.identity"))};
  CosTips::ShowLoading("2", request.showLoading);
  Log::i("开始换取临时密钥");
  HttpClient::Post(request.url.empty() ? ServiceAddress("cloud.host", kEndpointPath) : request.url,
                   JsonUtil::ToJson(body),
                   [=](const HttpRet& answer) { continuation(WithCredentials(request, accessPath, answer)); });
}
