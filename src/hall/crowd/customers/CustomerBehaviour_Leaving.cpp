/*
 * Takes a customer out of the hall, either to vanish at the entry or to go on across the street to
 * the station. Each OnEnter first takes up its leaving data, because TryEntrustMission keeps its
 * mark there, and walks only when no mission takes over. The station route then moves the customer
 * into the street view, and its arrival there grants tickets, adds to the bus count and disposes
 * of the customer.
 */
#include "hall/crowd/customers/CustomerBehaviour_Leaving.h"

#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/draws/LotteryDailyUserDataArgs.h"
#include "data/goods/Bag.h"
#include "data/goods/Purse.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/hall/Slot_ViewHall_Entry.h"
#include "hall/scene/street/Slot_ViewMain_Station.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "hall/scene/street/View_Main.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "progression/model/SpecialMissionOffers.h"
#include "ui/views/ViewMgr.h"

REGISTER(CustomerBehaviour_Leaving)
REGISTER(CustomerBehaviour_ExitTravelHall)
REGISTER(CustomerBehaviour_GoToStation)

namespace {

// How many board the bus when a customer brings company.
constexpr int kSmallestParty = 2, kLargestParty = 4;

// A first-level station still in delivery counts as closed, while one at level 2 or above stays
// open during a delivery.
bool IsStationOpen() {
  const std::string id = GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID(EnumName(ESlotViewMain::Station));
  const auto facilities = GameDataMgr::_ViewEquipUserData();
  return facilities->CheckEquipIsBuy(id) && (facilities->GetTargetEquipLv(id) > 1 || !facilities->CheckIsInDeliver(id));
}

// The last tickets may pass what the next draw needs.
void AddTicket() {
  const int64_t need = GameDataMgr::_DailyUserData()->Get<LotteryDailyUserDataArgs>()->GetCurLotteryNeedTicketNum();
  // The check comes before the grant and does not trim it: with 10 needed, 9 held and a grant of
  // 3, the count ends at 12 and the next arrival adds nothing.
  if (Bag::Ticket()->Count() >= need) return Log::i("车票累积已达上限");
  Purse::Grant(GoodsID::ID_Ticket, Tuning<HallTuning>()->CusTicketNum);
}

}  // namespace

void CustomerBehaviour_Leaving::ReplaceMissingData(const Shared<LeavingData>& data) {
  Log::e("离开旅行社大厅的行为数据为空,该数据应在此行为之前生成好.此处作为容错处理,尝试重新生成该数据.");
  // Kept here and also put first in the customer's own data, so that the state finds the same
  // object when it is entered again.
  m_BehavData = data;
  m_Customer->customerArgs->AddBehavDataInFirst(data);
}

bool CustomerBehaviour_Leaving::TryEntrustMission() {
  // The mark is set before the other checks, so one set of leaving data gets one try even if a
  // later check fails. It also stops a loop: when the mission hands back with this data, the call
  // returns false and the customer walks out.
  if (std::exchange(m_BehavData->m_IsTryEntrustMission, true)) return false;
  if (m_Customer->customerArgs->m_CusType != ECusType::NormalCus) return false;
  if (SpecialMissionOffers::Released(SpecialMissionOffers::kEntrust) <= 0) return false;
  SpecialMissionOffers::Take(SpecialMissionOffers::kEntrust);
  const Shared<CustomerArgs>& args = m_Customer->customerArgs;
  // Goes in before the state changes, and carries this state's id and data for the way back.
  args->AddBehavDataInFirst(MakeShared<EntrustMissionData>(args, cusFSMID(), m_BehavData));
  SetState(ECustomerFSMID::EntrustMission);
  return true;
}

void CustomerBehaviour_Leaving::WalkToHallEntry(const Action<>& onArrive) {
  const auto entry = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Entry>(ESlotViewHall::Entry);
  // The callback then runs inside OnEnter itself, so the customer may already be disposed of when
  // this returns.
  if (!entry) return onArrive();
  m_Customer->AddDestination(entry->entryPoint()->Position(), onArrive);
}

void CustomerBehaviour_ExitTravelHall::OnEnter() {
  TakeBehavData<ExitTravelHallData>();
  if (!TryEntrustMission()) WalkToHallEntry(Bind(m_Customer, &CustomerNode::Dispose));
}

void CustomerBehaviour_GoToStation::OnEnter() {
  TakeBehavData<GoToStationData>();
  // A customer outside the hall view has no hall to cross, so the mission, the bubble and the walk
  // to the entry are skipped.
  if (m_Customer->curView != EGameView::View_Hall) return SetInMainScene();
  if (TryEntrustMission()) return;
  m_Customer->emojiBubbleNode()->ShowGoodBubble();
  WalkToHallEntry(Bind(this, &Self::SetInMainScene));
}

void CustomerBehaviour_GoToStation::SetBaseMoveSpeed() {
  SetSpeedFactor(ToFloat(Tuning<HallTuning>()->CusGoStationSpeed));
}

void CustomerBehaviour_GoToStation::SetInMainScene() {
  const auto door = Slot_ViewMain_TravelDoor::Find();
  const auto station = ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_Station>(ESlotViewMain::Station);
  // A customer dropped here yields no ticket and is not counted for the bus.
  if (!door || !station || !IsStationOpen()) return m_Customer->Dispose();
  m_Customer->SetTargetStartPos(door->customerDeal()->entryPoint()->Position(),
                                ViewMgr::Instance()->Find<View_Main>()->characterContent());
  m_Customer->SetCurView(EGameView::View_Main);
  m_Customer->ChangeTargetPos(station->inStationPoint()->Position(), Bind(this, &Self::OnReachStation));
}

void CustomerBehaviour_GoToStation::OnReachStation() {
  AddTicket();
  const bool bringsCompany = Chance(GameDataMgr::_AffectUserData()->addCusInBusPCT());
  // The upper bound is exclusive, hence the + 1: company makes a party of 2, 3 or 4.
  GameDataMgr::_BusTourGroupUserData()->AddInBusCusNum(bringsCompany ? Random::Range(kSmallestParty, kLargestParty + 1)
                                                                     : 1);
  m_Customer->Dispose();
}
