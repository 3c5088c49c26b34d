#pragma once

#include "core/JsonUtil.h"

// Numbers and objects kept as texts among the player's preferences.
namespace KeyValueTools {
inline constexpr bool IsKVData = false;

bool SetString(const std::string& key, const std::string& text);
bool SetInt(const std::string& key, int value);
bool SetLong(const std::string& key, int64_t value);
std::string GetString(const std::string& key, const std::string& fallback);
// The fallback serves for an absent key; an unreadable text is 0.
int GetInt(const std::string& key, int fallback = 0);
int64_t GetLong(const std::string& key, int64_t fallback = 0);
void Delete(const std::string& key);

template <class T>
  requires(!std::is_convertible_v<T, std::string>)
bool SetString(const std::string& key, const T& object) {
  return SetString(key, JsonUtil::ToJson(object));
}

// Empty when the key is absent or its text is no T.
template <class T>
Shared<T> GetString(const std::string& key) {
  const std::string text = GetString(key, "");
  return text.empty() ? nullptr : JsonUtil::FromJson<T>(text, key);
}
}  // namespace KeyValueTools
