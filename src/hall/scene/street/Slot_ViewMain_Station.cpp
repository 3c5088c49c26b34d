/*
 * Keeps the padlocked board up until the station is owned or its purchase condition is met, then
 * swaps the boards and ends the routine. Later changes are not followed until the place is enabled
 * again.
 */
#include "hall/scene/street/Slot_ViewMain_Station.h"

#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"

REGISTER(Slot_ViewMain_Station)

namespace {
constexpr float kCheckInterval = 3;
}

void Slot_ViewMain_Station::OnEnabled() {
  Slot_ViewMain_Ins::OnEnabled();
  StartRoutine("CheckIsCanUnlock", CheckIsCanUnlock());
}

Routine Slot_ViewMain_Station::CheckIsCanUnlock() {
  // The lock shows first, since the checks below cannot begin until slotID is filled. The first
  // check then comes without delay, and later ones every 3 seconds.
  ShowLocked(true);
  while (slotID.empty()) co_await NextFrame();
  while (!IsBoughtOrForSale()) co_await WaitSeconds(kCheckInterval);
  ShowLocked(false);
}

bool Slot_ViewMain_Station::IsBoughtOrForSale() const {
  // Ownership is tested first, so a bought station opens without a look at the condition for level
  // 1.
  return GameDataMgr::_ViewEquipUserData()->CheckEquipIsBuy(slotID) ||
         ConditionHelper::IsMeetConditions(GameDataMgr::ViewEquipCfgs()->GetConfig(slotID)->GetTargetLvCfg(1)->BuyCond);
}

void Slot_ViewMain_Station::ShowLocked(bool locked) {
  m_LockBoard->SetActive(locked);
  m_UnLockBoard->SetActive(!locked);
}
