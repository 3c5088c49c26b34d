/*
 * Reads the relay account from the settings and tries to replace it with newer credentials from
 * the maker's server. A hook starts the fetch after a scene has loaded, and TakeCredentials writes
 * the chosen entry into the statics of Authentication, where InitConfig prefers it to the settings
 * outside test mode. A failed request is repeated once at once, then the whole step starts again
 * after a delay.
 */
#include "platform/auth/AuthenticationAsset.h"

#include "core/DelayCallAction.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceAddress.h"
#include "platform/auth/AuthData.h"
#include "platform/auth/Authentication.h"

using Korvane::Authentication::Authentication;

// The maker's credential list.
namespace AuthenticationCfg {

struct DataItem {
  std::string name, appID, secretKey, bizId;
  FIELDS(name, appID, secretKey, bizId)
};

struct RootName {
  // The pointer leads into `data`, so it is valid only while this list lives and stays unchanged.
  const DataItem* GetByName(const std::string& name) const {
    const auto found = std::ranges::find(data, name, &DataItem::name);
    return found == data.end() ? nullptr : &*found;
  }

  std::vector<DataItem> data;
  FIELDS(data)
};

}  // namespace AuthenticationCfg

namespace {

constexpr float kRetrySeconds = 3;

const SceneLoadHook kFetchCredentials(SceneLoadHook::After, &AuthenticationAsset::OnAfterSceneLoadRuntimeMethod);

void TakeCredentials(const std::string& text, AuthenticationAsset::GameTag tag) {
  if (Tools::IsDev()) Log::i("==get_authentication_setting:" + Authentication::MaskSecrets(text));
  const auto list = JsonUtil::FromJson<AuthenticationCfg::RootName>(text);
  // An answer without a usable entry leaves the present credentials alone. It also ends the
  // fetching, since only a failed request is tried again.
  if (!list || list->data.empty()) return;
  // A netCfg of "99" looks for the entry "universal". An unset netCfg parses to 0 and so takes the
  // first entry, which exists because the list is not empty here.
  const auto* entry = tag == AuthenticationAsset::GameTag::通用 ? list->GetByName("universal") : &list->data.front();
  if (!entry) return;
  Authentication::appID = entry->appID;
  Authentication::secretKey = entry->secretKey;
  Authentication::bizId = entry->bizId;
}

void FetchCredentials(AuthenticationAsset::GameTag tag, bool isSecondTry) {
  HttpClient::Get(ServiceAddress("realName.settingsHost", Authentication::kSettingsPath), [=](const HttpRet& answer) {
    if (answer.isOk()) return TakeCredentials(answer.text(), tag);
    if (!isSecondTry) return FetchCredentials(tag, true);
    // Goes back through the hook's method rather than to FetchCredentials, so the settings and the
    // player's state are checked anew and the retries stop once the player is authenticated.
    DelayCallAction::Instance()->DelayAcrossRestarts(kRetrySeconds,
                                                     &AuthenticationAsset::OnAfterSceneLoadRuntimeMethod);
  });
}

}  // namespace

std::optional<AuthenticationAsset> AuthenticationAsset::GetConfig() {
  const auto setting = [](const std::string& name) { return Settings::Get("realName." + name); };
  const AuthenticationAsset config{
      .netCfg = static_cast<GameTag>(ParseInteger(setting("netCfg")).value_or(0)),
      .appID = setting("appID"),
      .secretKey = setting("secretKey"),
      .bizId = setting("bizId"),
      .isTest = Settings::GetBool("realName.isTest"),
      .appID_test = setting("appID_test"),
      .secretKey_test = setting("secretKey_test"),
      .bizId_test = setting("bizId_test"),
  };
  // Test mode counts as configured even without a normal secret key, because InitConfig then uses
  // the test set.
  if (!config.secretKey.empty() || config.isTest) return config;
  Log::w("未发现实名认证配置文件");
  return std::nullopt;
}

void AuthenticationAsset::OnAfterSceneLoadRuntimeMethod() {
  const auto config = GetConfig();
  if (config && !AuthData::IsAuthenticationSuc() && AuthData::GetPi().empty()) FetchCredentials(config->netCfg, false);
}
