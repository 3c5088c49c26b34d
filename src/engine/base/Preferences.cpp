/*
 * Holds named texts in one map behind a mutex and mirrors the whole map to a JSON file. Setting or
 * deleting a value only edits memory and raises a flag; a step registered for the Background frame
 * phase then writes once, however many edits came before it. The number functions go through
 * GetString and SetString, which take the lock, so they must not be called with it held. Load
 * replaces the map, so edits not yet written are lost.
 */
#include "engine/base/Preferences.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Frame.h"
#include "engine/base/Host.h"
#include "engine/base/Logging.h"
#include "engine/base/Strings.h"

namespace {

struct Store {
  std::mutex lock;
  std::map<std::string, std::string> values;
  bool changed = false;
  // Lets Save try again after a failure, while the frame step waits for the next change rather
  // than retrying each frame.
  bool lastWriteFailed = false;
};

Store& TheStore() {
  // Never freed, so static destructors can still reach it at exit.
  static auto* store = new Store;
  return *store;
}

std::filesystem::path FilePath() { return Host::DataDir() / "preferences.json"; }

void Write(bool retryFailed) {
  Store& store = TheStore();
  const std::lock_guard guard(store.lock);
  if (!store.changed && !(retryFailed && store.lastWriteFailed)) return;
  store.changed = false;
  // Invalid UTF-8 becomes a replacement character here; the strict handler would throw.
  const std::string text = nlohmann::json(store.values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  store.lastWriteFailed = !WriteFileAtomically(FilePath(), text);
  if (store.lastWriteFailed) LogWarning("Could not write " + FilePath().string());
}

const FrameStep kWriteChanges(FramePhase::Background, [] { Write(false); });

}  // namespace

bool Preferences::HasKey(const std::string& key) {
  const std::lock_guard guard(TheStore().lock);
  return TheStore().values.contains(key);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  const std::lock_guard guard(TheStore().lock);
  const auto found = TheStore().values.find(key);
  return found == TheStore().values.end() ? fallback : found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) {
  const auto value = ParseInteger(GetString(key));
  // A missing key reads as empty text, which does not parse. 3000000000 parses as 64 bits but does
  // not fit an int, so it too gives the fallback.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  return static_cast<float>(ParseNumber(GetString(key)).value_or(fallback));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  const std::lock_guard guard(TheStore().lock);
  const auto [entry, added] = TheStore().values.try_emplace(key);
  // A new key starts with empty text, so storing "" under it shows up only through `added`.
  TheStore().changed |= added || entry->second != value;
  entry->second = value;
}

void Preferences::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void Preferences::SetFloat(const std::string& key, float value) { SetString(key, fmt::to_string(value)); }

void Preferences::DeleteKey(const std::string& key) {
  const std::lock_guard guard(TheStore().lock);
  TheStore().changed |= TheStore().values.erase(key) > 0;
}

void Preferences::DeleteAll() {
  const std::lock_guard guard(TheStore().lock);
  TheStore().values.clear();
  TheStore().changed = true;
}

void Preferences::Load() {
  const std::lock_guard guard(TheStore().lock);
  TheStore().values.clear();
  const auto text = ReadWholeFile(FilePath());
  if (!text) return;
  try {
    // Valid JSON of another shape, such as {"a": 1}, also throws, and the map stays empty.
    TheStore().values = nlohmann::json::parse(*text).get<std::map<std::string, std::string>>();
  } catch (const nlohmann::json::exception&) {
    const std::string aside = FilePath().string() + ".damaged";
    WriteFileAtomically(aside, *text);
    LogWarning("The preferences could not be read; the file is kept as " + aside);
  }
}

void Preferences::Save() { Write(true); }
