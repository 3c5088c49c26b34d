// The jumps that lead into the hall or along the street.
#include "characters/bubbles/Cus_Bubbles.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/ExtendMethods.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/crowd/customers/CustomerBehaviour_OutSideWander.h"
#include "hall/hud/FBtn_Double.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallJumpTypes.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/street/Slot_ViewMain_Station.h"
#include "hall/scene/street/Slot_ViewMain_Vehicle.h"
#include "hall/scene/street/View_Main.h"
#include "hall/screens/Pop_AssMgrList.h"
#include "hall/screens/Pop_AssistantDetails.h"
#include "hall/screens/Pop_EquipMgrList.h"
#include "hall/screens/Pop_ViewEquipDetails.h"
#include "store/model/StoreSysIDs.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/PriceBtnTpl.h"

namespace {

constexpr float kSettleSeconds = 0.3f;  // For a popup or the camera to come to rest before the hand points.
constexpr Vector3 kAbove(0, 0.5f, 0);

// A missing target is ignored, so callers may pass on whatever they found.
void PointAt(const Ref<Node>& target, int taps, Vector3 offset = {}) {
  if (target) Tutorials::ShowHandTip(target, Vector2(offset), taps);
}

bool IsPopupOpen() { return PopMgr::Instance()->GetNowActivePopAmount() > 0; }

// ---- Customers

// The bubble of the first customer at a desk who waits for a tap; empty when nobody does.
Ref<Node> FindWaitingBubble() {
  using enum ECusGoToHallDeskSignStatus;
  // Doubles as the filter: a customer whose status is not a key here is passed over.
  static const std::map<ECusGoToHallDeskSignStatus, ECus_BubblesType> kBubbles = {
      {NotSignSpot, ECus_BubblesType::NoSignBubble},
      {WaiteSign, ECus_BubblesType::SignBubble},
      {WaiteRecommend, ECus_BubblesType::QuestionBubble},
  };
  for (const Ref<CustomerNode>& customer : GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Hall)) {
    const auto atDesk = customer->GetBehaviour<CustomerBehaviour_GoToHallDesk>();
    if (atDesk && atDesk->isActive && kBubbles.contains(atDesk->goSignStatus)) {
      return customer->bubblesNode()->GetTargetBubbleNode(kBubbles.at(atDesk->goSignStatus));
    }
  }
  return nullptr;
}

// Takes the player to the hall and, if a customer there waits for a tap, points at his bubble. The
// hand comes last, after popups have closed and a hand that is already showing has gone. These
// waits have no time limit.
Routine JumpToHall(DefaultJump) {
  constexpr float kBubbleDelay = 0.1f;
  if (!BaseSceneNode::FocusView(EGameView::View_Hall)) co_return;
  // The change of view may take several frames; the search for a bubble starts once it is done.
  co_await WaitUntil([] { return ScenesNavigation::IsFocused(EGameView::View_Hall); });
  const Ref<Node> bubble = FindWaitingBubble();
  if (!bubble) co_return;
  co_await WaitSeconds(kBubbleDelay);
  co_await WaitUntil([] { return !IsPopupOpen(); });
  co_await WaitWhile([] { return Tutorials::IsHandTipShowing(); });
  // The customer may have been served meanwhile.
  if (bubble && bubble->ActiveInHierarchy()) PointAt(bubble, 2, kAbove);
}

void BringIntoSight(const Ref<CustomerNode>& stroller) {
  constexpr float kEdgeOfSight = 3;
  const auto destination = stroller->navAgent()->Destination();
  // A stroller who is near enough, or who has no destination, stays where he is.
  if (CustomerBehaviour_OutSideWander::DistanceFromCamera(stroller) <= kEdgeOfSight || !destination) return;
  const Vector3 position = stroller->node()->Position();
  // Keeps y. With a destination at an x other than 0, a stroller at x 8 is put at -1, and one at x
  // -8 is put at 0.
  stroller->navAgent()->Teleport({destination->x != 0 && position.x > 0 ? -1 : 0, position.y});
}

Routine JumpToSendFlyer(DefaultJump) {
  if (!BaseSceneNode::FocusView(EGameView::View_Main)) co_return;
  const Ref<CustomerNode> stroller = CustomerBehaviour_OutSideWander::FindNearestStroller();
  // Unlike JumpToHall, this gives up at an open popup instead of waiting for it to close.
  if (!stroller || IsPopupOpen()) co_return;
  BringIntoSight(stroller);
  co_await WaitSeconds(kSettleSeconds);
  if (stroller) Tutorials::ShowHandTipTraceQuick(stroller->node(), kAbove, 1.5f);
}

// ---- Facilities and staff

template <EGameView kView>
Routine JumpToEquipDetail(DefaultJump request) {
  if (!BaseSceneNode::FocusView(kView)) co_return;
  // The request's main value is the facility's id; it is passed on without a check.
  const auto details = Pop_ViewEquipDetails::Open(Common_StringArgs{request.GetMainJumpValue()});
  co_await WaitSeconds(kSettleSeconds);
  // The player may have closed the popup before the hand points.
  if (details) PointAt(details->m_Tran_BuyOrUpLv, 2);
}

template <EGameView kView, EViewEquipType kTab>
Routine JumpToEquipList(DefaultJump) {
  if (BaseSceneNode::FocusView(kView)) Pop_EquipMgrList::Open(Pop_EquipMgrListOpenArgs{kTab});
  // Needed even though nothing is awaited: co_return is what makes this function a coroutine.
  co_return;
}

// To the assistant that the request names, or else to the cheapest one among the hired or the others.
template <bool kAmongHired>
Routine JumpToEmployee(DefaultJump request) {
  const std::string id = request.GetMainJumpValue();
  // Without an id the choice is made from the list, and kAmongHired picks the group. With an id
  // kAmongHired plays no part.
  if (id.empty()) {
    const auto list = Pop_AssMgrList::Open();
    co_await WaitSeconds(kSettleSeconds);
    // The list may be closed by now, and it may hold no fitting card.
    if (const auto card = list ? list->GetMinPriceItem(kAmongHired) : nullptr) PointAt(card->node(), 3);
    co_return;
  }
  const auto row = GameDataMgr::AssistantCfgs()->GetConfig(id);
  // At the top level there is nothing left to buy: with a maximum of 5, an assistant at level 5
  // opens no popup.
  if (!row || GameDataMgr::_AssistantUserData()->GetTargetLevel(id) >= row->GetMaxLv()) co_return;
  const auto details = Pop_AssistantDetails::Open(Common_StringArgs{id});
  co_await WaitSeconds(kSettleSeconds);
  if (details) PointAt(details->m_Tran_BuyOrUpLv, 3);
}

// ---- Along the street

void FocusStreetOn(const Ref<Slot_Base>& place) {
  const auto street = ViewMgr::Instance()->Find<View_Main>();
  // The street's own x is taken off, so a place at 12 in a street at 2 gives 10.
  street->sceneNode->Focus({place->node()->Position().x - street->node()->Position().x, 0, 0});
}

Routine JumpToOutsideLotteryMachine(DefaultJump) {
  const auto machine = ViewMgr::Instance()->FindSlot_Main(ESlotViewMain::Lottery);
  if (!machine) co_return;
  FocusStreetOn(machine);
  co_await WaitSeconds(kSettleSeconds);
  if (machine) PointAt(machine->node(), 2, kAbove);
}

Routine JumpToStation(DefaultJump) {
  constexpr Vector3 kStationEnd(-5.5f, 0, 0);
  const auto station = ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_Station>(ESlotViewMain::Station);
  const auto bus = ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_Vehicle>(ESlotViewMain::Vehicle);
  if (!station) co_return;
  FocusStreetOn(station);
  station->viewMain()->sceneNode->Focus(kStationEnd);
  co_await WaitSeconds(kSettleSeconds);

  const std::string stationId = GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID(EnumName(ESlotViewMain::Station));
  const bool isBuilt = GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(stationId) >= 1;
  // The bus matters only once the station is built, at level 1 or above; before that the station's
  // unlock board is the target. Both are checked after the wait, in which they may have gone.
  if (!station || (isBuilt && !bus)) co_return;
  const Ref<Node> board = isBuilt ? bus->vehicleLoadInfo() : station->unLockBoard();
  Tutorials::ShowHandTipTrace(board, 2);
}

Routine JumpToIncomeX2(DefaultJump) {
  // Opens the offer directly, without the unlock check that a tap on the button makes.
  FBtn_Double::ClickInvoke();
  co_return;
}

// The list, detail and employee jumps come in pairs that share a template and differ in its
// arguments: for employees, false looks among those not yet hired and true among the hired. The
// lottery jump is the one entry with a system id and a text key beside its action.
const JumpAction kHallJumps[] = {
    {EJumpType::JumpToHall, &JumpToHall},
    {EJumpType::JumpToSendFlyer, &JumpToSendFlyer},
    {EJumpType::JumpToHallEquipDetail, &JumpToEquipDetail<EGameView::View_Hall>},
    {EJumpType::JumpToOutsideEquipDetail, &JumpToEquipDetail<EGameView::View_Main>},
    {EJumpType::JumpToHallEquipList, &JumpToEquipList<EGameView::View_Hall, EViewEquipType::TravelHall>},
    {EJumpType::JumpToOutsideEquipList, &JumpToEquipList<EGameView::View_Main, EViewEquipType::Outside>},
    {EJumpType::JumpToRecruitEmployee, &JumpToEmployee<false>},
    {EJumpType::JumpToUpgradeEmployee, &JumpToEmployee<true>},
    {EJumpType::JumpToOutsideLotteryMachine, &JumpToOutsideLotteryMachine, SysID::StationLottery,
     "JumpFalse_JumpToOutsideLotteryMachine"},
    {EJumpType::JumpToStation, &JumpToStation},
    {EJumpType::JumpToIncomeX2, &JumpToIncomeX2},
};

}  // namespace
