#include "data/BaseUserData.h"

#include "core/JsonUtil.h"
#include "core/Tools.h"
#include "data/save/GameDataSaveHelper.h"

namespace {

std::map<std::string, RecordSlot*>& Slots() {
  static std::map<std::string, RecordSlot*> slots;
  return slots;
}

}  // namespace

Value BaseUserData::SavedFields() {
  if (!m_FieldsOf) throw std::logic_error("the record was not made by its slot");
  return m_FieldsOf(*this);
}

std::string BaseUserData::TakeSaveText() {
  NeedSaveFlag = false;
  SetSign();
  return JsonUtil::Write(SavedFields(), false, FileName);
}

void BaseUserData::Save() { GameDataSaveHelper::AddDataStr(DefaultFileName(), TakeSaveText()); }

void BaseUserData::SetSign() {
  if (deviceId.empty()) deviceId = Tools::GetDeviceID();
  if (tkID.empty()) tkID = Tools::GetTkID();
}

RecordSlot::RecordSlot(const char* key, BaseUserData* (*create)(), Value (*fieldsOf)(BaseUserData&))
    : m_Key(key), m_Create(create), m_FieldsOf(fieldsOf) {
  Slots()[key] = this;
}

RecordSlot* RecordSlot::Find(const std::string& key) {
  const auto found = Slots().find(key);
  return found == Slots().end() ? nullptr : found->second;
}

Shared<BaseUserData> RecordSlot::Create() const {
  Shared<BaseUserData> fresh(m_Create());
  fresh->FileName = m_Key;
  fresh->m_FieldsOf = m_FieldsOf;
  return fresh;
}
