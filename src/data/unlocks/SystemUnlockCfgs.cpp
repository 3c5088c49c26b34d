/*
 * Waits for the game to start, then attaches an action to the conditions of each feature not yet
 * saved as unlocked. When one of those conditions changes, the action tests them all and saves the
 * unlock if they hold.
 */
#include "data/unlocks/SystemUnlockCfgs.h"

#include "core/MEventCentre.h"
#include "data/conditions/ConditionHelper.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "data/unlocks/SystemUnlockUserData.h"

REGISTER_TABLE(SystemUnlockCfgs, 420)

namespace {

void OnGameStarted() { GameDataMgr::SystemUnlockCfgs()->AddUnlockListener(); }

// The action stays attached after the unlock is saved, so this can save the same id more than
// once.
void SaveWhenMet(const SystemUnlockCfgsItem& row) {
  if (ConditionHelper::IsMeetConditions(row.Unlock) && row.Consume.empty()) {
    GameDataMgr::_SystemUnlockUserData()->SetSystemUnlock(row.ID);
  }
}

}  // namespace

void SystemUnlockCfgs::ListenForGameStart() {
  // Removing first keeps a repeated call from subscribing twice, which would attach every action
  // twice.
  MEventCentre::RemoveListener(MEventType::OnGameInited_NoArgs, &OnGameStarted);
  MEventCentre::AddListener(MEventType::OnGameInited_NoArgs, &OnGameStarted);
}

void SystemUnlockCfgs::AddUnlockListener() const {
  for (const auto& row : datas) {
    if (GameDataMgr::_SystemUnlockUserData()->CheckSystemIsUnlock(row->ID)) continue;
    // The capture copies the row's pointer, because the action runs long after the loop variable
    // is gone.
    SystemUnlockHelper::AddListenerByCondition(row->ID, [row] { SaveWhenMet(*row); });
  }
}
