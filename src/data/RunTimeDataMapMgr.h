#pragma once

#include <variant>

#include "core/Singleton.h"

// The scroll positions that list popups keep; a member's name is its key.
ENUM(ERunTimeDataKey, Pop_AssMgrListScrollerPos_Flot, Pop_EquipMgrListScrollerPos_TravelHall_Flot,
     Pop_EquipMgrListScrollerPos_Outside_Flot)

// Small values that last for one run of the game and are never saved.
class RunTimeDataMapMgr : public Singleton<RunTimeDataMapMgr>, public IMgr {
 public:
  void Init() override { SetNextRECOMMTime(); }
  void Clear() override { m_DataMapD.clear(); }

  // The default for a missing key, or for one that holds another type.
  template <class T>
  T Get(const std::string& key, T defaultValue) const {
    const auto found = m_DataMapD.find(key);
    const T* value = found == m_DataMapD.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
  }

  template <class T>
  void Set(const std::string& key, T value) {
    m_DataMapD[key] = std::move(value);
  }

  int GetInt(const std::string& key, int defaultValue = 0) const { return Get(key, defaultValue); }
  float GetFloat(const std::string& key, float defaultValue = 0) const { return Get(key, defaultValue); }
  int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const { return Get(key, defaultValue); }
  std::string GetStr(const std::string& key, std::string defaultValue = "") const { return Get(key, defaultValue); }
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetLong(const std::string& key, int64_t value) { Set(key, value); }
  void SetStr(const std::string& key, std::string value) { Set(key, std::move(value)); }

  // The earliest time of the next spot-recommendation quiz; -1 while one is pending. Without a time: one interval
  // from now.
  int64_t GetNextRECOMMTime() const;
  void SetNextRECOMMTime();
  void SetNextRECOMMTime(int64_t time);

 private:
  std::map<std::string, std::variant<int, float, int64_t, std::string>> m_DataMapD;
};
