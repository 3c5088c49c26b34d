#pragma once

#include "engine/Engine.h"

// The player's identity: the union id and the real-name data, kept in one file encrypted with the setting
// "keys.identity". Main thread only.
class UserData {
 public:
  // Never fails. A file that is missing or cannot be decrypted leaves the record in memory as it was.
  static Shared<UserData> GetData(bool reload = false);
  static std::string FilePath();
  void Save() const;

  // Each saves at once.
  void SetTkId(const std::string& value) { Change(tkId, value); }
  void SetIDName(const std::string& value) { Change(idName, value); }
  void SetIDNumber(const std::string& value) { Change(idNumber, value); }

  // Text to Base64 and back; the empty text stays empty. Decrypting throws for a wrong key or damaged text.
  static std::string AesEncrypt_ECB(const std::string& str, const std::string& key);
  static std::string AesDecrypt_ECB(const std::string& str, const std::string& key);

  std::optional<std::string> tkId, idName, idNumber, authID;
  FIELDS(tkId, idName, idNumber, authID)

 private:
  void Change(std::optional<std::string>& field, const std::string& value);
  static void Load();

  static Shared<UserData> userData;
};
