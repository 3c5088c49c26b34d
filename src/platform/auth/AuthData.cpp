/*
 * Keeps the player's agreement and identity in the preferences. Name, id number and pi pass
 * through SetSecret and GetSecret, which encrypt and decrypt with one key from the settings, while
 * the flags and the age are stored as they are. SaveAuthentication writes the identity and both
 * marks, then starts diagnostics.
 */
#include "platform/auth/AuthData.h"

#include "core/Settings.h"
#include "core/storage/UserData.h"
#include "platform/analytics/AnalyticsGA.h"
#include "platform/auth/IdCard.h"

namespace {

constexpr const char *kAgreement = "IsAgreement", *kName = "AuthenticationName", *kIdNumber = "AuthenticationIdNumber",
                     *kSuccess = "AuthenticationSuc", *kPi = "AuthenticationPi", *kNonage = "AuthenticationNonage",
                     *kCosGetUser = "AuthCosGetUser";

void SetSecret(const char* key, const std::string& value) {
  Preferences::SetString(key, UserData::AesEncrypt_ECB(value, Settings::Get("keys.identity")));
}

std::string GetSecret(const char* key) {
  const std::string stored = Preferences::GetString(key);
  try {
    return UserData::AesDecrypt_ECB(stored, Settings::Get("keys.identity"));
  } catch (const std::exception&) {
    return stored;  // A value that was preset in the clear.
  }
}

}  // namespace

namespace AuthData {

bool IsAgreement() { return Preferences::GetInt(kAgreement) > 0; }
void SaveAgreement(const std::string& text) { Preferences::SetString(kAgreement, text); }

// Only the key's presence counts, not its value. AnalyzeInit::Init tests the same key by its
// literal name, so a renaming has to reach both.
bool IsAuthenticationSuc() { return Preferences::HasKey(kSuccess); }
void SaveAuthenticationSuc() { Preferences::SetString(kSuccess, "1"); }

void SaveAuthentication(const std::string& name, const std::string& idNumber) {
  SetSecret(kName, name);
  SetSecret(kIdNumber, idNumber);
  SaveAgreement("1");
  SaveAuthenticationSuc();
  // AnalyzeInit::Init may have passed this over at startup for want of the mark saved just above.
  TalkingDataInit::Init();
}

void SaveAuthentication() { SaveAuthentication("TapTap实名", IdCard::kSampleAdult); }
void SavePi(const std::string& pi) { SetSecret(kPi, pi); }
void SaveNonage(int age) { Preferences::SetInt(kNonage, age); }

std::string GetName() { return GetSecret(kName); }
std::string GetIDNumber() { return GetSecret(kIdNumber); }
std::string GetPi() { return GetSecret(kPi); }

bool IsGetCosUser() { return Preferences::GetInt(kCosGetUser) > 0; }
void SaveGetCosUserState() { Preferences::SetInt(kCosGetUser, 1); }

}  // namespace AuthData
