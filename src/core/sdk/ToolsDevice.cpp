// The channel, build and device functions of Tools.

#include "core/BuildSetting.h"
#include "core/EngineExtensions.h"
#include "core/FileUtil.h"
#include "core/Log.h"
#include "core/StringUtil.h"
#include "core/Tools.h"
#include "core/sdk/PlatformBridge.h"

namespace {

constexpr const char* kDevicePreference = "korvane_device";
constexpr const char* kDeviceFile = "device";

// Asked anew at each call, so a bridge installed later takes effect at once, except for the
// answers that GetChannelID and GetPermisions keep.
PlatformBridge& Bridge() { return PlatformBridge::Current(); }

ChannelID GetChannel() {
  using enum ChannelID;
  // The first marker found anywhere in the package name wins.
  static constexpr std::pair<std::string_view, ChannelID> kMarkers[] = {{".nearme.gamecenter", C_OPPO},
                                                                        {".vivo", C_VIVO},
                                                                        {".huawei", C_HuaWei},
                                                                        {".mi", C_MI},
                                                                        {".tx", C_TX},
                                                                        {".uc", C_UC},
                                                                        {".mz", C_MZ},
                                                                        {".m4399", C_M4399},
                                                                        {".m3839", C_M3839},
                                                                        {".samsung", C_Samsung},
                                                                        {".baidu", C_Baidu},
                                                                        {".nubia", C_Nubia},
                                                                        {".qihoo", C_Qihoo360},
                                                                        {".yyh", C_YYH},
                                                                        {".ylh", C_YLH},
                                                                        {".aibei", C_TapTap},
                                                                        {".tt", C_TapTap},
                                                                        {".quick", C_TapTap}};

  const std::string channel = Bridge().ChannelName();
  // Only these two channel names are used themselves; for any other channel the package name
  // decides. Lower case is needed because the markers and the comparisons below are written in it.
  const std::string text =
      StringUtil::ToLower(channel == "GooglePlay" || channel == "TapTap" ? channel : Bridge().GetPackageName());
  for (const auto& [marker, id] : kMarkers) {
    // A marker need not fill a whole part of the name, so one that begins another, as ".m" would
    // begin ".mi", has to come after it in the table. "com.mi.vivo" gives C_VIVO, since ".vivo" is
    // listed earlier.
    if (StringUtil::Contains(text, marker)) return id;
  }
  // These compare the whole text, unlike the markers. An empty package name matches nothing and
  // ends as C_Other.
  if (text == "taptap") return C_TapTap;
  if (text == "&ios&") return C_IOS;
  return text == "googleplay" ? C_GooglePlay : C_Other;
}

// Empty where the device has no internal folder.
std::string InternalDeviceFile() {
  const std::string folder = Bridge().GetInternalPath();
  return folder.empty() ? "" : folder + "/" + kDeviceFile;
}

// GetDeviceID reads the second copy only when the first yields nothing, so both have to be given
// the same id.
void WriteDeviceFiles(const std::string& id) {
  FileUtil::WriteFile(kDeviceFile, id);
  if (!InternalDeviceFile().empty()) FileUtil::WriteFileByPath(InternalDeviceFile(), id);
}

}  // namespace

namespace Tools {

ChannelID GetChannelID() {
  // Worked out at the first call and kept for the whole run. A bridge that knows the real channel
  // must therefore be installed before anything asks for the channel, IsGooglePlayOrIOS and
  // IsShowLuckyBtn included.
  static const ChannelID channelID = GetChannel();
  return channelID;
}

std::string GetChannelStr() { return EnumName(GetChannelID()); }
bool IsGooglePlayOrIOS() { return GetChannelID() == ChannelID::C_GooglePlay || GetChannelID() == ChannelID::C_IOS; }
bool IsShowLuckyBtn() { return GetChannelID() != ChannelID::C_HuaWei && GetChannelID() != ChannelID::C_MI; }

bool IsDev() { return BuildSetting::IsDB(); }

// Compares the id in the preferences with the one on disk. When they agree, or only the preference
// exists, that id stays; an empty preference or a file that disagrees leads to a new random one.
// The base PlatformBridge calls this for AnalyticsDeviceId, so it must not ask the bridge for that
// id in turn.
std::string GetDeviceID() {
  constexpr int kSeedLetters = 24;
  std::string id = Preferences::GetString(kDevicePreference);
  std::string stored = FileUtil::ReadFile(kDeviceFile);
  // The internal folder is consulted only when the first file gives nothing.
  if (stored.empty()) stored = FileUtil::ReadFileByPath(InternalDeviceFile());

  if (id.empty() || (!stored.empty() && stored != id)) {
    id = md5(RandomString(kSeedLetters, true));
    Preferences::SetString(kDevicePreference, id);
  }
  // Writes after a new id and also when the file was missing; when the file already agrees, a call
  // writes nothing.
  if (stored != id) WriteDeviceFiles(id);
  return id;
}

// A hash of the bridge's id, so it differs from GetDeviceID even where the bridge returns exactly
// that.
std::string GetTkID() { return md5(Bridge().AnalyticsDeviceId()); }
std::string GetIdfa() { return Bridge().GetUUID(); }
std::string GetAppVersion() { return Bridge().GetAppVer(); }
std::string GetAppVersionCode() { return Bridge().GetAppVersionCode(); }

// Decided when compiling. __APPLE__ is defined for iOS as well as macOS, so both give "OSX"; a
// platform outside the three gives an empty string.
std::string GetPlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
  return "OSX";
#elif defined(_WIN32)
  return "Windows";
#else
  return "";
#endif
}

bool IsChinese() {
  const std::string locale = Bridge().SystemLocale();
  const auto traditional = [&](const char* mark) { return StringUtil::Contains(locale, mark); };
  // True for simplified Chinese only: "zh_CN" passes, while "zh_TW" and "zh-Hant" are turned down
  // by their marks. The search is case-sensitive.
  return locale.starts_with("zh") && std::ranges::none_of(std::array{"TW", "HK", "MO", "Hant"}, traditional);
}

std::string GetPermisions() {
  // Asked and logged once; a permission granted later in the run does not show in this text.
  static const std::string permisions = [] {
    std::string text = Bridge().GetPermisions();
    Log::i("GetPermisions", text);
    return text;
  }();
  return permisions;
}

void RequestPermissions(const std::string& permissions) {
  // An empty list never reaches the bridge.
  if (!permissions.empty()) Bridge().RequestPermissions(permissions);
}

bool IsNotificationOpen() { return Bridge().IsMessageNotificationServiceOpen(); }
void OpenNotificationSetting() { Bridge().OpenNotification(); }
void CopyToClipboard(const std::string& input) { Bridge().CopyTextToClipboard(input); }
void ExitGame() { Bridge().ExitGame(); }
void ReStart() { Bridge().ReStart(); }
void InitSelfCrash() { Bridge().InitSelfCrash(); }
void TestCrash() { Bridge().TestCrash(); }
// The bridge reports text, in a unit of its own choosing; the base class's "100" becomes 100.
int GetDiskFreeSpace() { return ToInt(Bridge().GetFreeSpace()); }

bool isAppInstalled(const std::string& packageName) {
  const bool installed = Bridge().isAppInstalled(packageName);
  LogInfo((installed ? "安装了" : "未安装") + packageName);
  return installed;
}

void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn, Action<> btnOneCall, Action<> btnTwoCall) {
  // Both callbacks are captured by value, because the answer may come after this function has
  // returned and its parameters are gone.
  Bridge().ShowAlert(sTitle, sMsg, sOneBtn, sTwoBtn, [btnOneCall, btnTwoCall](const std::string& answer) {
    // An answer other than "1" or "2" calls neither. The base bridge never answers, so there
    // neither callback runs.
    if (answer == "1") btnOneCall();
    if (answer == "2") btnTwoCall();
  });
}

}  // namespace Tools
