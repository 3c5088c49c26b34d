/*
 * Shows the online order earnings and pays them out on a tap. CheckPlaceAward first holds the
 * bubble back until 15 seconds have passed since the last payout, then hands over to a repeating
 * timer that runs UpdateOnlineOrder. Showing, tapping and the doubling offer all measure the
 * amount as a percentage of the same limit.
 */
#include "hall/scene/hall/OnlineOrderBubble.h"

#include "core/MEventCentre.h"
#include "core/NamedRoutines.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "engine/input/SceneSelectable.h"
#include "engine/ui/Text.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallRules.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/screens/Pop_GetOnlineOrder.h"

REGISTER(OnlineOrderBubble)

namespace {

constexpr const char* kRefreshTimer = "OnlineOrderRefreshTimer";
constexpr const char* kWaitRoutine = "WaitSecond";
constexpr int64_t kRefreshSeconds = 15;

// With a limit of 200 and 30 percent the threshold is 60, so 59 fails and 60 passes. An amount of
// 0 fails even when the threshold is 0 too.
bool ReachesPercentOfLimit(int64_t amount, int64_t percent) {
  const int64_t limit = GameDataMgr::_AffectUserData()->onlineOrderLimit();
  return amount > 0 && static_cast<float>(amount) >= static_cast<float>(limit * percent) / 100;
}

}  // namespace

void OnlineOrderBubble::OnCreated() { m_OnlineOrderSab->onTap.Add(Bind(this, &OnlineOrderBubble::OnTap)); }

void OnlineOrderBubble::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnComeBackInGame_NoArgs, Bind(this, &OnlineOrderBubble::CheckPlaceAward));
  CheckPlaceAward();
}

void OnlineOrderBubble::OnDisabled() {
  MEventCentre::RemoveListener(this);
  // The timer belongs to TimerMgr, not to this component, so it must be ended by name.
  TimerMgr::Instance()->Destroy(kRefreshTimer);
  StopRoutine(kWaitRoutine);
}

void OnlineOrderBubble::CheckPlaceAward() {
  // Until the first tutorial is complete this counts as 0, so the check repeats after a full 15
  // seconds. With 6 seconds passed, it waits the other 9.
  const int64_t sinceTaken = IsFirstTutorialComplete() ? GameDataMgr::_ViewHallUserData()->GetOnlineOrderPassTime() : 0;
  if (sinceTaken < kRefreshSeconds) {
    m_OnlineOrderTran->SetActive(false);
    const float wait = static_cast<float>(kRefreshSeconds - sinceTaken);
    StartRoutine(kWaitRoutine, CallAfterSeconds(wait, Bind(this, &OnlineOrderBubble::CheckPlaceAward)));
    return;
  }
  UpdateOnlineOrder();
  // Coming back into the game runs this check again, and a timer that is already running is kept.
  if (!TimerMgr::Instance()->IsRunning(kRefreshTimer)) {
    TimerMgr::Instance()->AddTimerRepeat(kRefreshTimer, kRefreshSeconds,
                                         Bind(this, &OnlineOrderBubble::UpdateOnlineOrder));
  }
}

void OnlineOrderBubble::UpdateOnlineOrder() {
  const int64_t amount = GameDataMgr::_ViewHallUserData()->CalculateNowOnlineOrderAmount();
  m_OnlineOrderTran->SetActive(ReachesPercentOfLimit(amount, Tuning<HallTuning>()->HallOnlineOrderShow));
  m_EarnTxt->SetText(std::to_string(amount));
}

void OnlineOrderBubble::OnTap() {
  const auto hall = GameDataMgr::_ViewHallUserData();
  // Calculated afresh, since the amount on the bubble may be a whole timer interval old.
  int64_t amount = hall->CalculateNowOnlineOrderAmount();
  if (!ReachesPercentOfLimit(amount, Tuning<HallTuning>()->HallOnlineOrderShow)) return;
  if (ReachesPercentOfLimit(amount, Tuning<HallTuning>()->HallOnlineOrderDoubleGet)) {
    Pop_GetOnlineOrder::Open()->m_OnClose = Bind(this, &OnlineOrderBubble::UpdateOnlineOrder);
  } else {
    hall->GetNowOnlineOrder(amount, false);
    UpdateOnlineOrder();
  }
}
