/*
 * Keeps the progress and claims of achievements. Entries are made on demand: Find tries the map,
 * then the preferences, and otherwise creates and saves a new one. A claim marks the stored entry,
 * then announces, pays, saves and reports it.
 */
#include "progression/model/AchievementUserData.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/save/KeyValueTools.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/AchievementCfgs.h"
#include "progression/model/ProgressionEvents.h"

REGISTER_RECORD(AchievementUserData, 40)

bool AchievementUserDataArgs::CheckProgress() {
  // A condition once met stays met, without another look at the table.
  if (HasMeetCondition) return true;
  const auto row = GameDataMgr::AchievementCfgs()->GetConfig(ID);
  if (!row) {
    Log::e("Null Achieve Data Error " + ID);
    return false;
  }
  HasMeetCondition = row->CapIfReached(ProgressValue);
  return HasMeetCondition;
}

bool AchievementUserDataArgs::ClaimAwards() {
  const auto record = GameDataMgr::_AchievementUserData();
  Shared<AchievementUserDataArgs> saved;
  // Works on the record's own entry for this id, as this object may be another copy. A refused
  // mark ends the claim before anything is paid.
  if (!record->Find(ID, saved) || !saved->TryMarkClaimed(saved->CheckProgress())) return false;

  MEventCentre::Broadcast(MEventType::OnAchievementClaimAwardArgs, OnCommonStringArgs{ID});
  // The row exists here, because Find succeeds only for ids that have one.
  PayAwards(GameDataMgr::AchievementCfgs()->GetConfig(ID)->Awards);
  record->SaveData();
  MStatistics::OnCompleteTask_Achievement(ID);
  return true;
}

bool AchievementUserData::Find(const std::string& id, Shared<AchievementUserDataArgs>& entry) {
  entry = nullptr;
  // Unknown ids are turned away first, so no entry is created for them; past this line the caller
  // gets an entry.
  if (!GameDataMgr::AchievementCfgs()->GetConfig(id)) return false;
  entry = _TryGetValueSafely(m_AchievementDatasD, id);
  if (entry) return true;

  // An entry may also be kept in the preferences, under the achievement's id.
  entry = KeyValueTools::GetString<AchievementUserDataArgs>(id);
  if (entry) {
    m_AchievementDatasD[id] = entry;
  } else {
    entry = GetNewItem(id);
  }
  return true;
}

Shared<AchievementUserDataArgs> AchievementUserData::GetNewItem(const std::string& id) {
  const auto entry = m_AchievementDatasD[id] = MakeShared<AchievementUserDataArgs>();
  // Set before saving, so that the entry is not written without its id.
  entry->ID = id;
  SaveData();
  return entry;
}

std::vector<Shared<AchievementUserDataArgs>> AchievementUserData::GetList() const {
  return _ToList(m_AchievementDatasD);
}
