/*
 * Fetches the version answer, keeps it in static state, and bases the update offer and the expiry
 * check on it. StartGetVersionInfo runs IRequest as a coroutine, which hands a good answer to
 * ReadAnswer; the other methods then reach this channel's record through OwnRecord. That is null
 * both before an answer and when the answer has no record for the channel, so callers test it
 * first. As long as it is null, a further request goes out again, which is what the retry of the
 * network dialog relies on.
 */
#include "update/UpdateVersionHelper.h"

#include "core/CoroutineMgr.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/MathTools.h"
#include "core/Settings.h"
#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "core/net/LocalHttpService.h"
#include "core/net/ServiceAddress.h"
#include "engine/base/Strings.h"
#include "tutorials/GuideManager.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/Pop_CommonTip.h"
#include "update/Pop_VersionUpdate.h"

namespace {

// Used for the request and for the local handler alike. The local records hold names only, so they
// offer no update and set no expiry.
constexpr const char* kServicePath = "/api/travel_getversion_new.php";

// Without a host, every build is up to date.
const bool kServedLocally = LocalHttpService::Serve(
    kServicePath, [](const HttpRequest&) { return HttpResponse{R"({"data":[{"name":"taptap"},{"name":"ios"}]})"}; });

}  // namespace

void UpdateVersionHelper::StartGetVersionInfo() {
  CoroutineMgr::Instance()->AddCoroutine("VersionUpdate_Request",
                                         IRequest(ServiceAddress("version.host", kServicePath)));
}

// The address is taken by value because the coroutine outlives the call that starts it.
Routine UpdateVersionHelper::IRequest(std::string url) {
  if (OwnRecord()) co_return Log::i("已经获取到版本信息，跳过获取");
  // Shared with the callback, so that the callback can still write to it whenever the answer
  // comes, while the coroutine waits for the value to appear.
  const auto answer = std::make_shared<std::optional<HttpRet>>();
  HttpClient::Get(url, [answer](const HttpRet& result) { *answer = result; });
  co_await WaitUntil([answer] { return answer->has_value(); });

  const HttpRet& result = **answer;
  Log::i(MString::Format("获取版本信息 {0}", result.text()));
  if (!result.isOk()) co_return LogWarning(MString::Format("Version update request warning : www {0}", result.msg));
  ReadAnswer(result.text());
}

void UpdateVersionHelper::ReadAnswer(const std::string& body) {
  const auto info = JsonUtil::FromJson<VersionInfo>(body);
  isAnswerUnreadable = !info || !info->data;
  if (isAnswerUnreadable) LogWarning("Version update request warning : the answer cannot be read");
  // A body that does not parse leaves the earlier answer and the stored splash chance as they
  // were.
  if (!info) return;
  readedVersionInfo = info;
  const auto record = OwnRecord();
  const int splashChance = record ? record->splash : 0;
  // Stored for a later start to read. Without an own record the chance becomes 0.
  Preferences::SetInt(kSplashChancePreference, splashChance);
  LogInfo(fmt::format("==SplashAd概率:{}", splashChance));
}

Shared<ChannelVersionInfo> UpdateVersionHelper::OwnRecord() {
  return readedVersionInfo ? readedVersionInfo->GetCurChannelVersionInfo() : nullptr;
}

int UpdateVersionHelper::GetMyVersionCode() {
  const std::string text = Tools::GetAppVersionCode();
  // "120" gives 120. Text that is no number, or a number too large for int, gives 0, which is
  // below any positive version.
  if (const auto code = ParseInteger(text); code && std::in_range<int>(*code)) return static_cast<int>(*code);
  Log::e("版本更新 获得本地versioncode失败，read=" + text);
  return 0;
}

std::string UpdateVersionHelper::VersionLabel() { return Tools::GetAppVersion() + "_" + Tools::GetAppVersionCode(); }

void UpdateVersionHelper::OpenPopIfNewVersionIsReady() {
  if (hasWatchedUpdateVersionPop) return Log::i("已经看过版本更新窗口，需要重新启动游戏");
  if (!readedVersionInfo) return Log::i("新版本信息还没读取完成");
  const auto record = OwnRecord();
  if (!record) return;
  if (!record->update) return Log::i("服务器不希望进行版本更新");
  // Equal codes count as up to date: 120 against 120 offers nothing, 120 against 121 goes on.
  if (GetMyVersionCode() >= TruncToInt(record->version)) return;
  // Set before the guide is asked about, so the one chance is also used up while a guide runs and
  // no window opens.
  hasWatchedUpdateVersionPop = true;
  if (!GuideManager::Instance()->IsGuiding()) OpenUpdateVersionPop();
}

void UpdateVersionHelper::OpenUpdateVersionPop() {
  PopMgr::Instance()->Open<Pop_VersionUpdate>(Pop_VersionUpdateOpenArgs{OwnRecord()});
}

void UpdateVersionHelper::MovetoDownloadPage() {
  if (!readedVersionInfo) return Log::i("为获取到版本信息，无法跳转下载页");
  if (const auto record = OwnRecord()) Host::OpenUrl(record->url);
}

bool UpdateVersionHelper::CheckVersionIsExpirationTime() {
  const auto record = OwnRecord();
  // Must come before the network dialog: an unreadable answer lets the start go on, while no
  // answer at all, or one without this channel, refuses it.
  if (!record && isAnswerUnreadable) return false;
  if (!record) {
    Log::w("未成功获取到版本更新信息");
    OpenNetworkTip(&StartGetVersionInfo);
    return true;
  }
  // Refusal needs both a reached expiry and a newer version. With version 130 and the expiry
  // reached, build 120 is refused and build 130 starts; an expiry of 0 refuses nobody.
  const bool isPastExpiry = record->expirationTime > 0 && TimeHelper::GetServerTime() >= record->expirationTime;
  if (!isPastExpiry || record->version <= static_cast<float>(GetMyVersionCode())) return false;
  OpenExpirationTimePop();
  return true;
}

void UpdateVersionHelper::OpenExpirationTimePop() {
  Pop_CommonTip::OpenNewVersion()->SetAgreenAction(&Pop_CommonTip::Dismiss).RefreshUI();
}

void UpdateVersionHelper::OpenNetworkTip(Action<> retry) {
  Pop_CommonTip::Open()
      ->SetTitle("Network_UI_1001")
      .SetContent("Network_UI_1002")
      .SetAgreenButtonTxt("Network_UI_1003")
      .SetAgreenAction([retry](Ref<Pop_CommonTip> dialog) {
        retry();
        dialog->Close();
      })
      .RefreshUI();
}
