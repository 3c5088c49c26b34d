/*
 * Two events, a press of the speed button and a refused leaflet, ask for the tip, each with its
 * own test of the queue at the door. MayShowTip adds the common conditions, and ShowTip starts the
 * display time. A coroutine that steps once a second runs down that time, hides the tip and then
 * runs down the cool-down.
 */
#include "hall/observers/HallAdDoubleSpeedObserver.h"

#include "core/CoroutineMgr.h"
#include "core/EngineExtensions.h"
#include "data/GameSettings.h"
#include "data/observers/GameObserverMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/HallRules.h"
#include "hall/model/HallSysIDs.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"

REGISTER_OBSERVER(HallAdDoubleSpeedObserver, 220)

namespace {

Ref<Slot_ViewMain_TravelDoor_CustomerDeal> DoorQueue() {
  const auto door = Slot_ViewMain_TravelDoor::Find();
  return door ? door->customerDeal() : nullptr;
}

}  // namespace

void HallAdDoubleSpeedObserver::Start() {
  m_ADDSTipCD = ToFloat(Tuning<HallTuning>()->ADDSTipCD);
  m_ADDSTipShowDur = ToFloat(Tuning<HallTuning>()->ADDSTipShowDur);
  remainADDSTipCD = remainADDSTipShowDur = 0;
  // Clear removes the coroutine by the same HashText key.
  CoroutineMgr::Instance()->AddCoroutine(HashText(), CountDown());
}

void HallAdDoubleSpeedObserver::Clear() {
  CoroutineMgr::Instance()->RemoveCoroutine(HashText());
  m_OnShowAction.Clear();
  m_OnHideAction.Clear();
}

void HallAdDoubleSpeedObserver::TryPressSpeedShowTips() {
  const auto queue = DoorQueue();
  if (queue && MayShowTip() && queue->GetQueueUserCount() >= Tuning<HallTuning>()->ADDSTipShowQueueCount) ShowTip();
}

void HallAdDoubleSpeedObserver::TrySolicitMaxQueueShowTips() {
  const auto queue = DoorQueue();
  if (queue && MayShowTip() && queue->CheckQueueUserIsMax()) ShowTip();
}

// No tip appears while double income is still running, while a tip shows, or during the cool-down.
// The counters are compared with <= 0 because a fractional duration steps past zero: 2.5, 1.5,
// 0.5, -0.5.
bool HallAdDoubleSpeedObserver::MayShowTip() const {
  return SystemUnlockHelper::CheckIsUnlock(SysID::DoubleFunc) && DoubleIncome()->GetDoubleKeepTimeRemainTime() == 0 &&
         remainADDSTipCD <= 0 && remainADDSTipShowDur <= 0;
}

void HallAdDoubleSpeedObserver::ShowTip() {
  remainADDSTipShowDur = m_ADDSTipShowDur;
  m_OnShowAction.Invoke();
}

void HallAdDoubleSpeedObserver::HideADDSTip() {
  remainADDSTipShowDur = 0;
  // A cool-down that is already running is not extended by hiding again.
  if (remainADDSTipCD <= 0) remainADDSTipCD = m_ADDSTipCD;
  m_OnHideAction.Invoke();
}

Routine HallAdDoubleSpeedObserver::CountDown() {
  while (true) {
    // The first test keeps an idle counter from calling HideADDSTip every second. When a tip
    // expires, the next line already takes a second off the new cool-down, so 10 becomes 9 in the
    // same pass.
    if (remainADDSTipShowDur > 0 && --remainADDSTipShowDur <= 0) HideADDSTip();
    if (remainADDSTipCD > 0) --remainADDSTipCD;
    co_await WaitSeconds(1);
  }
}
