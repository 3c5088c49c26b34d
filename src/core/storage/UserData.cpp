#include "core/storage/UserData.h"

#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/Settings.h"
#include "core/Tools.h"

namespace {
std::string Key() { return Settings::Get("keys.identity"); }
}  // namespace

Shared<UserData> UserData::userData;

std::string UserData::FilePath() { return FileUtil::PersistentDataPath() + "/korvane/korvane.data"; }

Shared<UserData> UserData::GetData(bool reload) {
  if (reload || !userData) Load();
  if (!userData) userData = MakeShared<UserData>();
  return userData;
}

void UserData::Load() {
  const std::string text = FileUtil::ReadFileByPath(FilePath());
  if (text.empty()) return;
  try {
    userData = JsonUtil::FromJson<UserData>(text.starts_with('{') ? text : AesDecrypt_ECB(text, Key()), "korvane.data");
  } catch (const std::exception& error) {
    LogWarning(std::string("The identity file cannot be read: ") + error.what());
  }
}

void UserData::Save() const {
  // Encrypting without a key gives the empty text, which would wipe the file.
  if (Key().empty()) return LogError("The identity file is not saved: the setting keys.identity is empty");
  FileUtil::WriteFileByPath(FilePath(), AesEncrypt_ECB(JsonUtil::ToJson(*this), Key()));
}

void UserData::Change(std::optional<std::string>& field, const std::string& value) {
  field = value;
  Save();
}

std::string UserData::AesEncrypt_ECB(const std::string& str, const std::string& key) {
  return Tools::AesEncrypt(str, key, Crypto::CipherMode::ECB);
}

std::string UserData::AesDecrypt_ECB(const std::string& str, const std::string& key) {
  return Tools::AesDecrypt(str, key, Crypto::CipherMode::ECB);
}
