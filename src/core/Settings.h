#pragma once

#include <string>
#include <vector>

// Every host, id and key that belongs to an installation rather than to the code. content/resources/Settings.ini
// documents them all, and "settings.ini" in the player's data folder overrides it line by line. A key is written
// "section.name". A value longer than 4,096 characters is not taken. Any thread may read them. Some are secrets: never
// log a value.
class Settings {
 public:
  // The empty text for a key that is not set.
  static std::string Get(const std::string& key);
  // The comma-separated items, trimmed.
  static std::vector<std::string> GetList(const std::string& key);
  static bool GetBool(const std::string& key) { return Get(key) == "true"; }

  // For this process only.
  static void Set(const std::string& key, const std::string& value);
};
