/*
 * Writes each value under the same key to the preferences and then to SqlMgr, and reads it back
 * from whichever has it. A getter takes an answer equal to the default for a miss and turns to the
 * preferences, so the two copies have to be written together to agree.
 */
#include "core/storage/KvData.h"

#include "core/EngineExtensions.h"
#include "core/SqlMgr.h"

namespace KvData {

void SetString(const std::string& key, const std::string& value) {
  Preferences::SetString(key, value);
  SqlMgr::Instance()->SetString(key, value);
}

void SetInt(const std::string& key, int value) {
  Preferences::SetInt(key, value);
  SqlMgr::Instance()->SetInt(key, value);
}

void SetLong(const std::string& key, int64_t value) {
  // Kept as text because an int preference could not hold 64 bits; GetLong parses it back.
  Preferences::SetString(key, std::to_string(value));
  SqlMgr::Instance()->SetLong(key, value);
}

void SetFloat(const std::string& key, float value) {
  Preferences::SetFloat(key, value);
  SqlMgr::Instance()->SetFloat(key, value);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
  const std::string value = SqlMgr::Instance()->GetString(key, defaultValue);
  // An empty text counts as a miss too, even when the default is not empty.
  return value.empty() || value == defaultValue ? Preferences::GetString(key, defaultValue) : value;
}

int GetInt(const std::string& key, int defaultValue) {
  const int value = SqlMgr::Instance()->GetInt(key, defaultValue);
  return value == defaultValue ? Preferences::GetInt(key, defaultValue) : value;
}

int64_t GetLong(const std::string& key, int64_t defaultValue) {
  const int64_t value = SqlMgr::Instance()->GetLong(key, defaultValue);
  return value == defaultValue ? ToLong(Preferences::GetString(key), defaultValue) : value;
}

float GetFloat(const std::string& key, float defaultValue) {
  const float value = SqlMgr::Instance()->GetFloat(key, defaultValue);
  return value == defaultValue ? Preferences::GetFloat(key, defaultValue) : value;
}

// Either copy is enough, matching the getters' fallback.
bool HasKey(const std::string& key) { return SqlMgr::Instance()->HasKey(key) || Preferences::HasKey(key); }

}  // namespace KvData
