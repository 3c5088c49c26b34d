#pragma once

#include "engine/Engine.h"

namespace Korvane::Authentication {

// The client of the real-name relay. Bodies are encrypted and every request is signed. `ai` is the MD5 of the identity
// number; a test code leads to the relay's test endpoints while the settings ask for test mode.
class Authentication {
 public:
  static constexpr const char *kCheckPath = "/idcard/authentication/check",
                              *kQueryPath = "/idcard/authentication/query",
                              *kReportPath = "/behavior/collection/loginout",
                              *kSettingsPath = "/api/get_authentication_setting.php";

  struct ResponseData {
    static constexpr int kNoAnswer = -1, kRejectedLocally = -2;       // errcode; others come from the relay.
    static constexpr int kConfirmed = 0, kPending = 1, kRefused = 2;  // status

    int errcode = kNoAnswer;
    int status = -1;
    std::string pi;      // The player's token.
    std::string errmsg;  // May hold the token: log it through MaskSecrets.
  };
  using CallBack = Action<const ResponseData&>;

  // These two are false when there are no credentials: then no answer will come.
  // The check shows the native loading dialog, which the caller hides.
  static bool GetIdCard(const std::string& name, const std::string& idNumber, const std::string& ai, CallBack callBack,
                        const std::string& testCode = "");
  static bool QueryIdCard(const std::string& ai, CallBack callBack, const std::string& testCode = "");
  // Reports a login (`bt` 1) or a logout (0).
  static void Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode = "");

  // Chooses the credentials.
  static bool InitConfig();
  static ResponseData GetResult(const std::string& text);
  // Unix seconds by the device's clock.
  static int64_t GetTimeStamp();
  static std::string SHA256(const std::string& text);
  // The beginning of an answer, without tokens, digests of identity numbers and keys.
  static std::string MaskSecrets(const std::string& text);

  static inline std::string appID, secretKey, bizId;
  static inline bool isTest = false;
};

}  // namespace Korvane::Authentication
