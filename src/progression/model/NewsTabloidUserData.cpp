/*
 * Follows each news page from its progress through waiting to being shown. Find supplies the
 * entry, CheckProgress measures it against the table row, and SetIsFullShowActionCond hands a
 * reached page to the hook. The setters do not save, so the code that changes an entry has to save
 * the record.
 */
#include "progression/model/NewsTabloidUserData.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "progression/model/NewsTabloidCfgs.h"

REGISTER_RECORD(NewsTabloidUserData, 250)

bool NewsTabloidUserDataArgs::CheckProgress() {
  const auto row = GameDataMgr::NewsTabloidCfgs()->GetConfig(m_CfgID);
  if (!row) Log::e("Null NewsTabloidCfgsItem Data Error " + m_CfgID);
  // A missing row counts as not reached.
  return row && row->CapIfReached(m_ProgressValue);
}

void NewsTabloidUserDataArgs::SetIsFullShowActionCond(bool reached) {
  m_IsFullShowActionCond = reached;
  // The flag is set before the call, so the page already counts as waiting when the hook runs.
  if (reached && onFullShowReached) onFullShowReached(m_CfgID);
}

bool NewsTabloidUserData::Find(const std::string& id, Shared<NewsTabloidUserDataArgs>& entry) {
  entry = nullptr;
  if (!GameDataMgr::NewsTabloidCfgs()->GetConfig(id)) return false;
  entry = m_NewsTabloidUserDatasD.contains(id) ? m_NewsTabloidUserDatasD.at(id) : GetNewItem(id);
  return true;
}

Shared<NewsTabloidUserDataArgs> NewsTabloidUserData::GetNewItem(const std::string& id) {
  // Overwrites any entry under this id, so Find checks for one first.
  const auto entry = m_NewsTabloidUserDatasD[id] = MakeShared<NewsTabloidUserDataArgs>();
  entry->m_CfgID = id;
  SaveData();
  return entry;
}

int NewsTabloidUserData::GetShowNewsTabloidCount() const {
  const auto isShown = [](const auto& entry) { return entry->m_IsShow; };
  return static_cast<int>(std::ranges::count_if(_ToList(m_NewsTabloidUserDatasD), isShown));
}

std::vector<Shared<NewsTabloidUserDataArgs>> NewsTabloidUserData::GetFullActionCondNotShowDataL() const {
  return _Where(_ToList(m_NewsTabloidUserDatasD),
                [](const auto& entry) { return entry->m_IsFullShowActionCond && !entry->m_IsShow; });
}
