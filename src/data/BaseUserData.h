#pragma once

#include "core/GetServerTime.h"
#include "data/GameDataMgr.h"

class RecordSlot;

// A saved record: one JSON text under one storage key. A record lists its saved members with
// DERIVED_FIELDS(BaseUserData, ...), ends every change with SaveData(), ends its header with DECLARE_RECORD(Name) and
// has REGISTER_RECORD(Name, place) in its source file; see SouvenirUserData.
class BaseUserData : public Object {
 public:
  // Marks the record for the next frame's save pass.
  virtual void SaveData() { NeedSaveFlag = true; }

  // Runs on a new record when nothing readable was stored.
  virtual void OnLoadFailAndNew() {}
  // The members that every text of this record has held since its first version, and that it cannot do without: a
  // stored copy that lacks one of them has lost it, and does not read whole. A member that a later version added is
  // missing from older saves, and starts at its default instead.
  virtual std::vector<std::string_view> EssentialMembers() const { return {}; }
  // Runs on every record read from the disk, before AfterLoaded: brings each loaded level, index, count and time
  // within what the tables and the clock allow, and drops what the tables do not know, with KeepWithin. Only the
  // records before it in the load order exist by then.
  virtual void ClampLoaded() {}
  // Runs on every record as it is loaded; only the records before it in the load order exist by then.
  virtual void AfterLoaded() {}
  // Runs at game start.
  virtual void AfterAllLoaded() {}
  // Runs once a run, as soon as the records are loaded and the clock is trusted, with the trusted time: brings back
  // with KeepBehind each saved time from which a counter or a timer counts, as one written under a clock that was ahead
  // leaves that counter or timer standing until the clock catches up.
  virtual void KeepTimesBehind(int64_t /*now*/) {}
  virtual void BeforeSave() { SetSign(); }

  // The storage key.
  const std::string& DefaultFileName() const { return FileName; }
  // The saved members, of a record that was loaded through its slot.
  Value SavedFields();
  // Clears the dirty mark and gives the text for the save queue.
  std::string TakeSaveText();
  // Queues the record by itself. Game code calls SaveData, which keeps a frame's changes together.
  void Save();

  // Stamps the record with the ids of the device that first writes it.
  void SetSign();
  const std::string& GetDeviceID() const { return deviceId; }
  const std::string& GetUnionID() const { return unionId; }
  const std::string& GetTkID() const { return tkID; }

  // For ClampLoaded: brings `value` within `low` and `high` (`low` when `high` is below it). A value that changes is
  // logged under `name`, and the record is marked for saving.
  template <class T>
  void KeepWithin(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high, std::string_view name) {
    const T kept = std::clamp(value, low, std::max(low, high));
    if (kept == value) return;
    NoteClamped(name, fmt::format("{} becomes {}", value, kept));
    value = kept;
  }
  // For ClampLoaded: a time of the clock, which may lie at most `ahead` seconds after `now`. A clock set back a little
  // is no damage, so only a time beyond a day more than that is brought back to `ahead`, as a clock that was moved
  // on, which is no damage either; one before 0 is damage and becomes 0. A clock from before the game says nothing of
  // how far ahead a time may lie.
  void KeepTime(int64_t& time, int64_t now, int64_t ahead, std::string_view name) {
    constexpr int64_t kClockSlack = 24 * 60 * 60;
    ahead = std::max<int64_t>(ahead, 0);
    if (time >= 0 && (now <= GetServerTime::kEarliestTime || time <= now + ahead + kClockSlack)) return;
    const int64_t kept = time < 0 ? 0 : now + ahead;
    const std::string what = fmt::format("{} becomes {}", time, kept);
    if (time < 0) {
      NoteClamped(name, what);
    } else {
      NoteAhead(name, what);
    }
    time = kept;
  }
  // For KeepTimesBehind: a time that lies `length` seconds after the moment from which it counts (0 for that moment
  // itself) is brought back so that this moment is not after `now`. Nothing comes early by it: what was counting starts
  // again from now. A change is logged under `name`, and the record is marked for saving.
  void KeepBehind(int64_t& time, int64_t now, int64_t length, std::string_view name);
  // For ClampLoaded: drops the entries of a map for which `unknown(key, entry)` holds, each logged under `name`.
  template <class Map, class Unknown>
  void DropEntries(Map& entries, std::string_view name, const Unknown& unknown) {
    std::vector<typename Map::key_type> dropped;
    for (const auto& [key, entry] : entries) {
      if (unknown(key, entry)) dropped.push_back(key);
    }
    for (const auto& key : dropped) {
      entries.erase(key);
      NoteClamped(name, fmt::format("{} is not in the tables and is dropped", key));
    }
  }
  // For ClampLoaded: what a record drops or changes because it lies beyond the tables or any bound, logged and saved.
  // It is damage: the copies as they were are kept aside, and the player is told once (ReadUserData::SetAside).
  void NoteClamped(std::string_view name, std::string_view what);
  // Since the record was made: whether NoteClamped found damage.
  bool LoadedOutOfRange() const { return m_LoadedOutOfRange; }

  std::string FileName;
  std::string deviceId;
  std::string unionId;
  std::string tkID;
  bool NeedSaveFlag = false;
  FIELDS(deviceId, unionId, tkID, NeedSaveFlag)

 private:
  friend RecordSlot;
  // A time that a clock set on brought ahead: logged and saved, but no damage.
  void NoteAhead(std::string_view name, std::string_view what);

  Value (*m_FieldsOf)(BaseUserData&) = nullptr;
  bool m_LoadedOutOfRange = false;
};

// Where GameDataMgr keeps one record. Records load in the order of their places.
class RecordSlot {
 public:
  template <class T>
  RecordSlot(const char* key, int place, std::type_identity<T>)
      : RecordSlot(
            key, place, []() -> BaseUserData* { return new T; },
            [](BaseUserData& self) { return ValueOf(static_cast<T&>(self)); }) {}

  // Null when no record has that storage key.
  static RecordSlot* Find(const std::string& key);
  // Every record, in load order.
  static std::vector<RecordSlot*> InLoadOrder();
  static std::vector<std::string> Keys();
  // Empty unless two records share a key or a place.
  static const std::string& OrderProblem();

  const std::string& Key() const { return m_Key; }
  // A record as its constructor leaves it.
  Shared<BaseUserData> Create() const;

  std::shared_ptr<BaseUserData> record;

 private:
  RecordSlot(const char* key, int place, BaseUserData* (*create)(), Value (*fieldsOf)(BaseUserData&));

  std::string m_Key;
  BaseUserData* (*m_Create)();
  Value (*m_FieldsOf)(BaseUserData&);
};

#define REGISTER_RECORD(Name, Place) REGISTER_RECORD_AS(Name, Name, Place)

// For a record whose storage key is not its class name.
#define REGISTER_RECORD_AS(Name, Key, Place)                                \
  static RecordSlot g_##Key##Slot(#Key, Place, std::type_identity<Name>()); \
  Shared<::Name> GameDataMgr::_##Key() { return std::static_pointer_cast<::Name>(g_##Key##Slot.record); }
