/*
 * Sets up the hall's slots on opening, then queues its navigation graph for a scan. Enabling the
 * view also starts a routine, unless the rating question has been seen, that waits for enough
 * known routes and for certain windows to close before asking.
 */
#include "hall/scene/hall/View_Hall.h"

#include "data/player/TempUserData.h"
#include "ui/UIMgr.h"
#include "ui/hud/HudScreens.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"

REGISTER(View_Hall)

namespace {

constexpr size_t kRoutesBeforeRating = 3;
constexpr float kRatingCheckInterval = 0.5f;

size_t KnownRouteCount() {
  using enum ERouteStatus;
  // One route in each of the three statuses gives 3, which already meets kRoutesBeforeRating.
  return GameDataMgr::_RouteUserData()->GetRouteDataByStatus({Find, OpenUp, Sign}).size();
}

}  // namespace

void View_Hall::OnOpen() {
  for (const Ref<Slot_Base>& slot : m_AllSlots) slot->Init();
  RefreshNav();
}

void View_Hall::OnEnabled() {
  if (!GameDataMgr::_TempUserData()->GetIsSeeRateUs()) StartRoutine("ICheckNeedToShowRateUs", ICheckNeedToShowRateUs());
}

void View_Hall::RefreshNav() { ViewMgr::Instance()->AddToWaiteScanNavGraph(m_NavGraphName); }

Routine View_Hall::ICheckNeedToShowRateUs() {
  do {
    co_await WaitSeconds(kRatingCheckInterval);
  } while (KnownRouteCount() < kRoutesBeforeRating);
  co_await WaitUntil([] { return !WindowMgr::Instance()->Find<UIBase>("Window_ExploreGame"); });
  // Not over a bus trip, which may also open while the question waits for the popups to go.
  co_await WaitUntil(
      [] { return !UIMgr::Instance()->HaveAnyPop() && !WindowMgr::Instance()->Find<UIBase>("Window_BusTourGroup"); });
  HudScreens::AskForRating();
  // Marked only after the question has been put, so a wait that is cut short does not count as
  // seen.
  GameDataMgr::_TempUserData()->SetIsSeeRateUs(true);
}
