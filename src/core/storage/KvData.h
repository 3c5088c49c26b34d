#pragma once

#include <cstdint>
#include <string>

// Values kept twice: in the key-value store, which is asked first, and in the preferences.
namespace KvData {

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, int64_t value);
void SetFloat(const std::string& key, float value);

std::string GetString(const std::string& key, const std::string& defaultValue = "");
int GetInt(const std::string& key, int defaultValue = 0);
int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
bool HasKey(const std::string& key);

}  // namespace KvData
