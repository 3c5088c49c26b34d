/*
 * Keeps a list of unlocked ids without duplicates. A new id is appended, saved and only then
 * broadcast, so listeners already find it in the list.
 */
#include "data/unlocks/SystemUnlockUserData.h"

#include "core/MEventCentre.h"
#include "data/DataEvents.h"

REGISTER_RECORD(SystemUnlockUserData, 60)

bool SystemUnlockUserData::CheckSystemIsUnlock(const std::string& id) const {
  return std::ranges::find(unlockSystemIds, id) != unlockSystemIds.end();
}

void SystemUnlockUserData::SetSystemUnlock(const std::string& id) {
  if (CheckSystemIsUnlock(id)) return;
  unlockSystemIds.push_back(id);
  SaveData();
  MEventCentre::Broadcast(MEventType::OnSystemUnlockArgs, OnCommonStringArgs{id});
}
