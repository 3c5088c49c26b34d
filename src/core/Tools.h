#pragma once

#include "core/crypto/Crypto.h"
#include "core/time/DateTime.h"
#include "engine/Engine.h"

// The store that distributes this copy of the game.
ENUM(ChannelID, C_None, C_OPPO, C_VIVO, C_HuaWei, C_MI, C_TX, C_UC, C_MZ, C_M4399, C_Samsung, C_Baidu, C_Nubia,
     C_Qihoo360, C_YYH, C_TapTap, C_M3839, C_YLH, C_IOS = 30, C_GooglePlay = 40, C_SRV = 50, C_Other = 90)

// The SDK's toolbox: the calendar, the channel, the device, digests and colours.
namespace Tools {

// The clock in Unix seconds, without the developer offset of TimeHelper::GetServerTime.
int64_t GetNowTimeStamp();
inline int64_t GetServerTime() { return GetNowTimeStamp(); }
bool IsGetServerTime();

// 1970-01-01 for a stamp that is no date.
DateTime GetDateTime(int64_t timeStamp, bool toLocal = true);
int64_t GetTimeStamp(const DateTime& dateTime);
// One second after the next local midnight, and the seconds until then.
int64_t GetNow24TimeStamp(bool isUTC_Offset = true);
int GetNow24OverTimeStamp();
// Day numbers: whole days since 1970-01-01.
int GetTotalDay(bool isLocal = true);
int GetDayFormTimeStamp(int64_t timestamp);
// Days since the first launch; the first call records that day.
int InstallDay();
std::string GetStringTime(const std::string& format);
std::string GetStringTime(int64_t offsetTime = 0);
int64_t GetAfterTime(int hour);
int64_t GetNextWeekMondayTime();
// "05:09" and "1:05:09"; with the flag always hours too. Whole days are dropped.
std::string FormatTime1(int64_t value, bool isHMSFomart = false);
// "01:05:09", and "2.01:05:09" with days.
std::string FormatTime(int64_t time);

ChannelID GetChannelID();
std::string GetChannelStr();
bool IsGooglePlayOrIOS();
bool IsShowLuckyBtn();

// Whether this is a development build. Any thread may ask.
bool IsDev();
std::string GetDeviceID();
// The player's union id: 32 hexadecimal digits, stable for the installation.
std::string GetTkID();
std::string GetIdfa();
std::string GetAppVersion();
std::string GetAppVersionCode();
// Empty on a platform without a name of its own, as Linux is.
std::string GetPlatformName();
// Whether the system's language is simplified Chinese.
bool IsChinese();

// These go to the PlatformBridge.
std::string GetPermisions();
void RequestPermissions(const std::string& permissions);
// The advertising id, once an iOS device has told it.
inline std::string IOSADFA;
bool IsNotificationOpen();
void OpenNotificationSetting();
void CopyToClipboard(const std::string& input);
void ExitGame();
void ReStart();
void InitSelfCrash();
void TestCrash();
bool isAppInstalled(const std::string& packageName);
int GetDiskFreeSpace();
void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn = "", Action<> btnOneCall = {}, Action<> btnTwoCall = {});

// 32 lower-case hexadecimal digits. The empty text comes back with a warning; an unreadable file throws.
std::string md5(const std::string& source);
std::string md5file(const std::string& path);
int Str2Int(const std::string& text);
inline std::string Base64Encode(std::string_view text) { return Crypto::Base64Encode(text); }
inline std::string Base64Decode(std::string_view text) { return Crypto::Base64Decode(text); }
// Text to Base64 and back, with the key text's own bytes as the key. The empty text stays empty.
std::string AesEncrypt(const std::string& text, const std::string& key, Crypto::CipherMode mode);
std::string AesDecrypt(const std::string& text, const std::string& key, Crypto::CipherMode mode);

void DeleteDirectory(const std::string& folder, bool deleteRoot);
void DeleteAllFile(const std::string& folder, bool deleteFolders);
void CopyFolder(const std::string& source, const std::string& destination, bool copyChildFolders);

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or an HTML colour name; all zero for anything else.
Color GetColorHex(const std::string& strHexColor);
inline Color GetColorFloat(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
inline Color GetColor255(float r, float g, float b, float a = 255) { return {r / 255, g / 255, b / 255, a / 255}; }

std::string RandomString(int size, bool lowerCase);

// A shuffled copy.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
  std::vector<T> shuffled;
  for (const T& element : list) {
    shuffled.insert(shuffled.begin() + Random::Range(0, static_cast<int>(shuffled.size()) + 1), element);
  }
  return shuffled;
}

template <class T>
std::vector<T> RandomSort(const std::vector<T>& array) {
  return Tools::RandomSortList(array);
}

}  // namespace Tools

namespace GenerateChineseWordHelper {

// `count` random common characters; `speed` is the seed, or -1 for none.
std::string GenerateChineseWord(int count, int speed = -1);

}  // namespace GenerateChineseWordHelper
