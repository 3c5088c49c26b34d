// The way to the desk and away from it. What happens in the seat is in CustomerBehaviour_GoToHallDeskSigning.cpp.

#include "characters/customers/CustomerBehaviour_GoToHallDesk.h"

#include "characters/customers/CustomerBehaviour_TraveHallConsume.h"
#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/RandomPicks.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "engine/tween/Tween.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "hall/scene/hall/Slot_ViewHall_Desk.h"
#include "worldmap/model/WorldMapEvents.h"

REGISTER(CustomerBehaviour_GoToHallDesk)

namespace {

constexpr float kHopSeconds = 0.5f;
constexpr float kHopPeak = 0.5f, kHopShoulder = 0.4f;  // Heights halfway, and a quarter from either end.
constexpr int64_t kShoppingChanceScale = 10000;

// The first weight stands for one shop, the second for two and so on: if the second of three
// weights is picked, the result is 2. Only an empty table gives 0, which ThinkNextBehaviour takes
// as no shopping.
int DrawShopCount() {
  std::vector<int> weights;
  for (const std::string& weight : Tuning()->SignConsuPointWeight) weights.push_back(ToInt(weight));
  return weights.empty() ? 0 : static_cast<int>(PickIndexByWeight(weights)) + 1;
}

}  // namespace

void CustomerBehaviour_GoToHallDesk::OnEnter() {
  CheckIsNewCusCome();
  CountReception();
  // RemoveListener in OnExit names the same object and method, so both lines have to change
  // together.
  MEventCentre::AddListener(MEventType::OnRouteStatusChangedArgs, Bind(this, &Self::OnRouteStatusChanged));
  m_DealAss = nullptr;
  m_IsPrepareDeal = m_CanSignTimer = m_IsGiveUpUse = m_IsInSit = false;
  m_RemainPrepareDur = m_SubSignDur = 0;
  m_OnGiveUpUseEnd = nullptr;
  m_SignRouteID = m_Customer->customerArgs->GetBehavData(CustomerArgs::m_SignRouteID);
  // "-1" stands until the visit is decided: "0" is unsigned and "1" is paid.
  SetSignResult("-1");

  const Ref<IUsableSlot> place = m_Customer->GetUsingEquip();
  if (!place) return Log::e(Class().name, "当前没有使用中的设施");
  const auto counter = place.As<Slot_ViewHall_Counter>();
  if (!counter) return Log::e(Class().name, "当前使用中的设施不是Slot_ViewHall_Counter");
  // The callback has to be in place before a desk is asked for, so that an answer given at once
  // isn't lost.
  counter->customerDeal()->SetPatchASignDeskCall(Bind(this, &Self::PatchASignDeskCall));
  counter->customerDeal()->TryPatchASignDesk();
}

void CustomerBehaviour_GoToHallDesk::OnUpdate() {
  // A preparation that ends here can start the signing, which then gets its first step in the same
  // frame.
  if (m_IsPrepareDeal) UpdatePreparation();
  if (m_CanSignTimer) UpdateSigning();
}

void CustomerBehaviour_GoToHallDesk::OnExit() {
  MEventCentre::RemoveListener(MEventType::OnRouteStatusChangedArgs, Bind(this, &Self::OnRouteStatusChanged));
  m_SubSignDur = 0;
  // An open question blocks all others, so it mustn't outlive this state.
  CloseQuestion();
}

// Null unless the customer's current place is a desk, so it's for use only between the start and
// the end of the desk's use.
Ref<Slot_ViewHall_Desk> CustomerBehaviour_GoToHallDesk::Desk() const {
  return m_Customer->GetUsingEquip().As<Slot_ViewHall_Desk>();
}

void CustomerBehaviour_GoToHallDesk::SetSignResult(const std::string& result) {
  m_Customer->customerArgs->SetBehavData(CustomerArgs::m_SignResult, result);
}

void CustomerBehaviour_GoToHallDesk::PatchASignDeskCall(const Ref<IUsableSlot>& slot) {
  if (!slot) return;
  goSignStatus = Status::OnTheWay;
  // The counter is given up before the desk's callbacks are set, and these are set before UseEquip
  // can start calling them.
  EndUseOfPlace();
  m_Customer->onUseStart = Bind(this, &Self::OnUseEquipStart);
  m_Customer->onUseEnd = Bind(this, &Self::OnUseEquipEnd);
  slot->UseEquip(m_Customer);
}

void CustomerBehaviour_GoToHallDesk::OnUseEquipStart(const Ref<IUsableSlot>&) {
  if (m_SignRouteID.empty()) m_SignRouteID = GameDataMgr::CustomerCfgs()->GetALikeRouteID();
  if (m_SignRouteID.empty()) return LeaveUnsigned();
  // Stored with the customer, so that OnEnter finds the same route when the state is entered
  // again.
  m_Customer->customerArgs->SetBehavData(CustomerArgs::m_SignRouteID, m_SignRouteID);
  PlaceCusInSit();
}

void CustomerBehaviour_GoToHallDesk::PlaceCusInSit() {
  // The tween moves the node from here on, so navigation stays off until OnStoodUp.
  m_Customer->navAgent()->SetNavEnable(false);
  m_Customer->SetShadowVisible(false);
  const auto seat = Desk()->customerDeal();
  Hop(seat->usrWaitePoint()->Position(), seat->usrSitPoint()->Position(), Bind(this, &Self::OnSeated));
}

void CustomerBehaviour_GoToHallDesk::OnSeated() {
  // Set before the route check, which can send the customer off at once: OnUseEquipEnd clears it
  // again, and the last line then calls no assistant.
  m_IsInSit = true;
  m_Customer->PlayAnim("Animation_Sit");
  StartCheckRouteIsSign();
  if (m_IsInSit) Desk()->assistantDeal()->OnCusUseStart(m_Customer);
}

// The whole arc lies at the depth of its end, so that the figure does not pass behind the desk at its top.
void CustomerBehaviour_GoToHallDesk::Hop(Vector3 from, Vector3 to, Action<> onLanded) {
  // Heights count from the higher end. From y 1 to y 1.4 the arc passes 1.8, 1.9 and 1.8 and lands
  // at 1.4.
  const auto above = [&](float along, float height) {
    return Vector3(glm::mix(from.x, to.x, along), std::max(from.y, to.y) + height, to.z);
  };
  m_Customer->SetDepthSorting(false);
  m_Customer->node()->SetPosition(Vector3(from.x, from.y, to.z));
  Tween::Path(m_Customer->node(), {above(0.25f, kHopShoulder), above(0.5f, kHopPeak), above(0.75f, kHopShoulder), to},
              kHopSeconds, PathType::CatmullRom)
      .SetEase(Ease::Linear)
      .OnComplete(Bind(this, [this, onLanded] {
        m_Customer->SetDepthSorting(true);
        onLanded();
      }));
}

void CustomerBehaviour_GoToHallDesk::LeaveUnsigned() {
  SetSignResult("0");
  // Set before the use ends, because the end leads to ThinkNextBehaviour, which reads it.
  m_NextAction = EUseHallDeskEndActionType::ExitTravelHall;
  EndUseOfPlace();
}

void CustomerBehaviour_GoToHallDesk::OnUseEquipEnd(const Ref<IUsableSlot>&) {
  goSignStatus = Status::End;
  m_IsPrepareDeal = m_CanSignTimer = false;
  CloseQuestion();
  m_Customer->PlayAnim("Animation_Idle");
  // Without a seat taken, as when no route was found, there's no hop back.
  if (!std::exchange(m_IsInSit, false)) return ThinkNextBehaviour();
  const auto seat = Desk()->customerDeal();
  m_Customer->SetCurDir(seat->usrDir() == EAgentDir::Left ? EAgentDir::Right : EAgentDir::Left);
  Hop(seat->usrSitPoint()->Position(), seat->usrWaitePoint()->Position(), Bind(this, &Self::OnStoodUp));
}

void CustomerBehaviour_GoToHallDesk::OnStoodUp() {
  m_Customer->SetShadowVisible(true);
  m_Customer->navAgent()->SetNavEnable(true);
  m_Customer->PlayAnim("Animation_Idle");
  ThinkNextBehaviour();
}

void CustomerBehaviour_GoToHallDesk::ThinkNextBehaviour() {
  // Giving up goes before any other plan; the callback is taken out first so that it runs once.
  if (m_IsGiveUpUse) return std::exchange(m_OnGiveUpUseEnd, {})();
  if (m_NextAction == EUseHallDeskEndActionType::ExitTravelHall) return LeaveAfterVisit();

  const int shops = DrawShopCount();
  const int64_t chance = Tuning()->SignSucCusConsumePCT + GameDataMgr::_AffectUserData()->addSignSucCusConsumePCT();
  if (shops == 0 || !Chance(chance, kShoppingChanceScale) ||
      CustomerBehaviour_TraveHallConsume::StandingShops().empty()) {
    return LeaveAfterVisit();
  }
  ResumeData<TraveHallConsumeData>(ECustomerFSMID::TraveHallConsume)->SetConsumePointNum(shops);
  SetState(ECustomerFSMID::TraveHallConsume);
}

void CustomerBehaviour_GoToHallDesk::LeaveTheEquipGoToTarget(Vector3 target, CustomerCallback onLeave,
                                                             CustomerCallback onArrive) {
  m_IsGiveUpUse = true;
  HideBubbles();
  // Captured by value, as the walk starts only after the use has ended and a seated customer has
  // hopped down.
  m_OnGiveUpUseEnd = Bind(this, [=, this] { WalkAway(target, onLeave, onArrive); });
  EndUseOfPlace();
}
