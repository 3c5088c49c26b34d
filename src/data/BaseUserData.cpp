/*
 * Turns saved records into text and registers the slots that create them. Each slot enters itself
 * in a shared registry by storage key and place, and Create gives a record its key and the
 * function that lists its fields. Saving depends on both. The Note functions and KeepBehind log a
 * corrected value and mark the record for saving.
 */
#include "data/BaseUserData.h"

#include "core/JsonUtil.h"
#include "core/Tools.h"
#include "data/PlacedRegistry.h"
#include "data/save/GameDataSaveHelper.h"

namespace {

PlacedRegistry<RecordSlot>& RecordSlots() {
  static PlacedRegistry<RecordSlot> slots;
  return slots;
}

}  // namespace

Value BaseUserData::SavedFields() {
  if (!m_FieldsOf) throw std::logic_error("the record was not made by its slot");
  return m_FieldsOf(*this);
}

std::string BaseUserData::TakeSaveText() {
  // Cleared before writing because the flag is itself a saved field, so the stored text holds
  // false.
  NeedSaveFlag = false;
  SetSign();
  return JsonUtil::Write(SavedFields(), false, FileName);
}

void BaseUserData::NoteClamped(std::string_view name, std::string_view what) {
  LogWarning(fmt::format("{} as loaded is out of range: {} {}", FileName, name, what));
  m_LoadedOutOfRange = true;
  NeedSaveFlag = true;  // Not SaveData, which a record may have made to expect AfterLoaded first.
}

void BaseUserData::NoteAhead(std::string_view name, std::string_view what) {
  LogWarning(fmt::format("{} as loaded lies ahead of the clock: {} {}", FileName, name, what));
  NeedSaveFlag = true;
}

void BaseUserData::KeepBehind(int64_t& time, int64_t now, int64_t length, std::string_view name) {
  // The room left above now caps the length, so for a now of 0 or more the sum cannot overflow.
  // With now 1000 and length 60, a time of 5000 becomes 1060 and one of 900 stays.
  const int64_t latest = now + std::clamp<int64_t>(length, 0, std::numeric_limits<int64_t>::max() - now);
  if (time <= latest) return;
  LogInfo(fmt::format("{} lies ahead of the trusted clock: {} {} becomes {}", FileName, name, time, latest));
  time = latest;
  NeedSaveFlag = true;
}

void BaseUserData::Save() { GameDataSaveHelper::AddDataStr(DefaultFileName(), TakeSaveText()); }

void BaseUserData::SetSign() {
  if (deviceId.empty()) deviceId = Tools::GetDeviceID();
  if (tkID.empty()) tkID = Tools::GetTkID();
}

RecordSlot::RecordSlot(const char* key, int place, BaseUserData* (*create)(), Value (*fieldsOf)(BaseUserData&))
    : m_Key(key), m_Create(create), m_FieldsOf(fieldsOf) {
  RecordSlots().Add(key, place, this);
}

RecordSlot* RecordSlot::Find(const std::string& key) { return RecordSlots().Find(key); }

std::vector<RecordSlot*> RecordSlot::InLoadOrder() { return RecordSlots().InOrder(); }

std::vector<std::string> RecordSlot::Keys() {
  std::vector<std::string> keys;
  for (const RecordSlot* slot : InLoadOrder()) keys.push_back(slot->m_Key);
  return keys;
}

const std::string& RecordSlot::OrderProblem() { return RecordSlots().Problem(); }

Shared<BaseUserData> RecordSlot::Create() const {
  Shared<BaseUserData> fresh(m_Create());
  fresh->FileName = m_Key;
  // Without this SavedFields throws, so a record constructed directly cannot be saved.
  fresh->m_FieldsOf = m_FieldsOf;
  return fresh;
}
