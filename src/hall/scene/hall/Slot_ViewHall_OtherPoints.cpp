/*
 * Brings visitors with a job or a game into the hall and hands out waiting points to customers
 * with an errand. A job is picked up on an event or at the slot's Init, and expatriatesUserInfo
 * then blocks the next one until OnExpatriatesRoleLeave clears it. Games are polled by a routine
 * of their own. Both kinds of visitor are held until the first tutorial is complete.
 */
#include "hall/scene/hall/Slot_ViewHall_OtherPoints.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/daily/DailyUserData.h"
#include "hall/model/HallRules.h"
#include "minigames/qte/model/QTEMissionCfgs.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/model/SpecialMissionOffers.h"
#include "ui/views/ViewMgr.h"

REGISTER(Slot_ViewHall_OtherPoints_Expatriates)
REGISTER(Slot_ViewHall_OtherPoints_Entrust)
REGISTER(Slot_ViewHall_OtherPoints)

namespace {

constexpr float kGameCheckSeconds = 2;

void BringVisitorWithGameIfDue() {
  // The mission drawn here only proves that one is available; it is not passed on. Both tests come
  // before Take, so no offer is used up while no mission fits.
  if (SpecialMissionOffers::Released(SpecialMissionOffers::kTimedGame) <= 0 ||
      !GameDataMgr::QTEMissionCfgs()->RandomGetAFullCondMission()) {
    return;
  }
  SpecialMissionOffers::Take(SpecialMissionOffers::kTimedGame);
  GameFactoryMgr::CustomerFactory->SpawnQTEMissionCus_Hall();
}

}  // namespace

void Slot_ViewHall_OtherPoints_Expatriates::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnNewExpatriates_NoArgs,
                            Bind(this, &Slot_ViewHall_OtherPoints_Expatriates::TrySpawnExpatriatesCus));
  StartRoutine("CheckCanSpawnQTEMission", CheckCanSpawnQTEMission());
}

void Slot_ViewHall_OtherPoints_Expatriates::OnDisabled() { MEventCentre::RemoveListener(this); }

void Slot_ViewHall_OtherPoints_Expatriates::TrySpawnExpatriatesCus() {
  if (expatriatesUserInfo) return;
  expatriatesUserInfo =
      GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>()->GetNowWaiteDealExpatriates();
  if (expatriatesUserInfo) StartRoutine("SpawnExpatriateCusHall", SpawnExpatriateCusHall());
}

Routine Slot_ViewHall_OtherPoints_Expatriates::SpawnExpatriateCusHall() {
  co_await WaitUntil(&IsFirstTutorialComplete);
  // The job can be cleared during the wait for the tutorial, so it is tested again before its
  // customer is looked up.
  if (expatriatesUserInfo) GameFactoryMgr::CustomerFactory->SpawnExpatriateCus_Hall(expatriatesUserInfo->m_CusId);
}

Routine Slot_ViewHall_OtherPoints_Expatriates::CheckCanSpawnQTEMission() {
  co_await WaitUntil(&IsFirstTutorialComplete);
  for (;;) {
    co_await WaitSeconds(kGameCheckSeconds);
    // Each check brings one visitor at most, so three released offers need three checks, about six
    // seconds.
    BringVisitorWithGameIfDue();
  }
}

void Slot_ViewHall_OtherPoints_Entrust::OnCreated() {
  for (const Ref<Node>& point : m_Points)
    m_EntrustPointInfoL.push_back(MakeShared<EntrustPointInfo>(EntrustPointInfo{point, nullptr}));
}

auto Slot_ViewHall_OtherPoints_Entrust::TryGetEmptyEntrustPoint() const -> Shared<EntrustPointInfo> {
  // Picking a point does not reserve it. Until SetCus is called on the shared entry, the same
  // point can be returned again.
  return _GetRandElement(_Where(m_EntrustPointInfoL, [](const auto& point) { return !point->m_CusNode; }));
}

Ref<Slot_ViewHall_OtherPoints> Slot_ViewHall_OtherPoints::Find() {
  return ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_OtherPoints>(ESlotViewHall::OtherPoints);
}
