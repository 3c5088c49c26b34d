/*
 * Merges the settings files into one table of text values and answers lookups from it. The table
 * is built on first access, each file read over the ones before it, so the player's file has the
 * last word. Get and Set share one lock, and GetList reads through Get.
 */
#include "core/Settings.h"

#include <mutex>

#include "core/FileUtil.h"
#include "core/StringUtil.h"
#include "engine/Engine.h"

namespace {

using Table = std::map<std::string, std::string>;

// Far above any host, id, key or list of them; a longer value is a mistake, and would be copied and logged about.
constexpr size_t kMaxValueLength = 4096;

void ReadInto(Table& table, const std::string& path) {
  std::string section;
  int lineNumber = 0;
  for (const std::string& rawLine : SplitText(FileUtil::ReadFileByPath(path), '\n')) {
    ++lineNumber;
    const std::string line = StringUtil::Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[') && line.ends_with(']')) {
      // The dot belongs to the prefix: "host = a" under [net] is stored as "net.host". Names above
      // the first section get no prefix.
      section = line.substr(1, line.size() - 2) + ".";
    } else if (const size_t equals = line.find('='); equals != std::string::npos) {
      const std::string key = section + StringUtil::Trim(line.substr(0, equals).substr(0, kMaxValueLength));
      // The first '=' splits the line, so a value may itself contain more of them.
      std::string value = StringUtil::Trim(line.substr(equals + 1));
      if (value.size() <= kMaxValueLength) {
        table[key] = std::move(value);
      } else {
        LogWarning(fmt::format("{}:{}: the value of {} is longer than {} characters, and is not taken", path,
                               lineNumber, key, kMaxValueLength));
      }
    } else {
      LogWarning(fmt::format("{}:{}: expected \"[section]\" or \"name = value\"", path, lineNumber));
    }
  }
}

std::mutex g_Lock;

Table& Values() {
  // Runs while the caller holds g_Lock, which is not recursive, so nothing in here may call
  // Settings.
  static Table values = [] {
    Table table;
    for (const auto& root : Content::Roots()) ReadInto(table, root / Content::kResources / "Settings.ini");
    ReadInto(table, Host::DataDir() / "settings.ini");
    return table;
  }();
  return values;
}

}  // namespace

std::string Settings::Get(const std::string& key) {
  const std::lock_guard guard(g_Lock);
  // operator[] inserts an empty entry for an unknown key, so even a read can change the table and
  // needs the lock.
  return Values()[key];
}

std::vector<std::string> Settings::GetList(const std::string& key) {
  std::vector<std::string> items;
  for (const std::string& item : SplitText(Get(key), ',')) {
    if (!TrimSpaces(item).empty()) items.emplace_back(TrimSpaces(item));
  }
  return items;
}

void Settings::Set(const std::string& key, const std::string& value) {
  const std::lock_guard guard(g_Lock);
  Values()[key] = value;
}
