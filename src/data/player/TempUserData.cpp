/*
 * Keeps small values as texts in one keyed map, where Set saves at once while the clamping steps
 * rewrite entries in place.
 */
#include "data/player/TempUserData.h"

#include "core/EngineExtensions.h"
#include "data/save/LoadedBounds.h"

REGISTER_RECORD(TempUserData, 20)

void TempUserData::ClampLoaded() {
  for (auto entry = datas.begin(); entry != datas.end(); ++entry) {
    // Copied first, since KeepText rewrites the entry itself: "-5" is noted as becoming 0.
    const std::string loaded = entry->second;
    if (LoadedBounds::KeepText(entry.value()))
      NoteClamped(entry->first, fmt::format("{} becomes {}", loaded, entry->second));
  }
}

void TempUserData::Set(const std::string& key, const std::string& text) {
  datas[key] = text;
  SaveData();
}

std::string TempUserData::Get(const std::string& key, const std::string& fallback) const {
  const auto found = datas.find(key);
  return found == datas.end() ? fallback : found->second;
}

void TempUserData::KeepTimesBehind(int64_t now) {
  for (const char* key : {"LastFlyerRecoverTime", "LastOnlineTimeKey"}) {
    // An absent key would read as 0 and could then be stored as a time.
    if (!datas.contains(key)) continue;
    const int64_t saved = GetLong(key);
    int64_t time = saved;
    KeepBehind(time, now, 0, key);
    // Goes past Set, so SaveData is not called here.
    if (time != saved) datas[key] = std::to_string(time);
  }
}

int64_t TempUserData::GetLong(const std::string& key) const { return ToLong(Get(key)); }
