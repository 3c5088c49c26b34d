/*
 * Passes texts to Preferences, turning numbers into decimal texts on the way in and back on the
 * way out.
 */
#include "data/save/KeyValueTools.h"

#include "core/EngineExtensions.h"

bool KeyValueTools::SetString(const std::string& key, const std::string& text) {
  Preferences::SetString(key, text);
  return true;
}

// Widening changes no digit, so GetLong can read what this stored.
bool KeyValueTools::SetInt(const std::string& key, int value) { return SetLong(key, value); }

bool KeyValueTools::SetLong(const std::string& key, int64_t value) { return SetString(key, std::to_string(value)); }

std::string KeyValueTools::GetString(const std::string& key, const std::string& fallback) {
  return Preferences::GetString(key, fallback);
}

int KeyValueTools::GetInt(const std::string& key, int fallback) {
  // The fallback makes the same trip: for an absent key, 7 becomes "7" and parses back to 7.
  return ToInt(GetString(key, std::to_string(fallback)));
}

int64_t KeyValueTools::GetLong(const std::string& key, int64_t fallback) {
  return ToLong(GetString(key, std::to_string(fallback)));
}

void KeyValueTools::Delete(const std::string& key) { Preferences::DeleteKey(key); }
