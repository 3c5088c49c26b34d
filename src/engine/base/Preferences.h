#pragma once

#include <string>

// Small named values that outlive the process, kept as text in "preferences.json" of the data folder.
// Changes are written at the end of the frame. Any thread may use it.
class Preferences {
 public:
  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);

  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // A file that cannot be read is kept aside as "preferences.json.damaged".
  static void Load();
  static void Save();
};
