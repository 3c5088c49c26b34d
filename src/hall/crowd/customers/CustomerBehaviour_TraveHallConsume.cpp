/*
 * Sends a customer round some of the hall's shops and takes a payment at each. PlanVisits fills
 * the queue of shops and StartConsume takes the next one from it; the shop answers through
 * onUseStart, which runs BeServed, and onUseEnd, which takes the payment, and the end of the pay
 * animation calls StartConsume again. An empty queue ends the visit. LeaveTheEquipGoToTarget
 * breaks this loop: it sets m_IsGiveUpUse, and OnUseEnd then runs the stored walk away instead of
 * a sale.
 */
#include "hall/crowd/customers/CustomerBehaviour_TraveHallConsume.h"

#include "characters/model/CharacterEvents.h"
#include "core/Collections.h"
#include "core/GameAccel.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/RandomPicks.h"
#include "data/GameDataMgr.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/scene/hall/Slot_ViewHall_Consume.h"
#include "hall/scene/hall/View_Hall.h"
#include "progression/model/ActionCondDataHelper.h"
#include "ui/views/ViewMgr.h"

REGISTER(CustomerBehaviour_TraveHallConsume)

namespace {

using Shop = Ref<Slot_ViewHall_Consume>;

// Starting and stopping must use the same key, or a customer who gives up would go on being
// served.
constexpr const char* kServiceRoutine = "CustomerBehaviour_TraveHallConsume";

// One sale at a kind of shop.
struct Sale {
  float seconds = 1;
  int64_t award = 0;
  const ActionCounter<int>* counter = nullptr;
};

Sale SaleAt(const Shop& shop) {
  const auto hall = GameDataMgr::_ViewHallUserData();
  const auto effects = GameDataMgr::_AffectUserData();
  switch (shop->slotType()) {
    case ESlotViewHall::DrinkShop:
      return {hall->GetConsumDrinkDur(), effects->consumDrinkAward(), &ActionCondDataHelper::totalDrinkShopSaleCount};
    case ESlotViewHall::FoodShop:
      return {hall->GetConsumFoodDur(), effects->consumFoodAward(), &ActionCondDataHelper::totalFoodShopSaleCount};
    case ESlotViewHall::EquipShop:
      return {hall->GetConsumEquipDur(), effects->consumEquipAward(), &ActionCondDataHelper::totalEquipShopSaleCount};
    default:
      // A shop of another type serves for one second, pays nothing and has no counter, which is
      // why OnUseEnd tests the pointer.
      return {};
  }
}

}  // namespace

std::vector<Shop> CustomerBehaviour_TraveHallConsume::StandingShops() {
  const auto hall = ViewMgr::Instance()->Find<View_Hall>();
  if (!hall) return {};
  return _Where(hall->FindSlots<Slot_ViewHall_Consume>(), [](const Shop& shop) { return !shop->inses().empty(); });
}

void CustomerBehaviour_TraveHallConsume::OnEnter() {
  CheckIsNewCusCome();
  CountReception();
  // A flag left from an earlier stay would make OnUseEnd skip the payment.
  m_IsGiveUpUse = false;
  m_OnGiveUpUseEnd = nullptr;
  const Shared<CustomerArgs>& args = m_Customer->customerArgs;
  behavData = args->GetFirstBehavData<TraveHallConsumeData>();
  if (!behavData) {
    Log::e("前往消费点消费的行为数据为空,该数据应在此行为之前生成好.此处作为容错处理,尝试重新生成该数据.");
    behavData = TraveHallConsumeData::WithRandomCount(args);
    args->AddBehavDataInFirst(behavData);
  }
  PlanVisits();
  TryAddGarbageNeedCusCount();
}

void CustomerBehaviour_TraveHallConsume::PlanVisits() {
  const std::vector<Shop> standing = StandingShops();
  if (standing.empty()) return LeaveByExit();
  std::vector<Shop> picked = _GetRandElement(standing, behavData->consumePointNum);
  // The stored number follows what was really picked: if 4 visits were planned and 2 shops came
  // back, it becomes 2.
  behavData->SetConsumePointNum(static_cast<int>(picked.size()));
  // The order is settled once, by the crowds at this moment: shops with 3, 0 and 1 users are
  // visited as 0, 1, 3, however the crowds change later.
  _OrderBy(picked, [](const Shop& shop) { return shop->customerDeal()->GetInUseUser().size(); });
  m_ConsumeHallPoitQueues.assign(picked.begin(), picked.end());
  StartConsume();
}

void CustomerBehaviour_TraveHallConsume::StartConsume() {
  if (m_ConsumeHallPoitQueues.empty()) return LeaveAfterVisit();
  const Shop shop = m_ConsumeHallPoitQueues.front();
  m_ConsumeHallPoitQueues.pop_front();
  // Both callbacks are set before UseEquip, so they are in place even if the shop calls back at
  // once.
  m_Customer->onUseStart = Bind(this, &Self::OnUseStart);
  m_Customer->onUseEnd = Bind(this, &Self::OnUseEnd);
  shop->UseEquip(m_Customer);
}

void CustomerBehaviour_TraveHallConsume::OnUseStart(const Ref<IUsableSlot>& slot) {
  m_Customer->StartRoutine(kServiceRoutine, BeServed(slot.As<Slot_ViewHall_Consume>()));
}

Routine CustomerBehaviour_TraveHallConsume::BeServed(Shop shop) {
  // Read once, so a change to the duration during the service counts from the next sale.
  const float dealTime = SaleAt(shop).seconds;
  const Ref<SpriteRenderer> fill = m_Customer->bubblesNode()->ShowProgressBubble().front;
  for (float elapsed = 0;;) {
    ColourProgressBubble();
    co_await FixedStep();
    // The acceleration is read again at each step and scales the time: at a steady 2, a sale of
    // four seconds takes two seconds of fixed steps.
    elapsed += GameAccel::GetFinalAccel(m_Customer->curView) * Time::kFixedDeltaTime;
    if (elapsed >= dealTime) break;
    fill->fillAmount = elapsed / dealTime;
  }
  m_Customer->HideCusBubble();
  shop->OnUseEnd(m_Customer);
}

void CustomerBehaviour_TraveHallConsume::OnUseEnd(const Ref<IUsableSlot>& slot) {
  // The exchange empties the stored callback before running it, so it cannot run a second time.
  if (m_IsGiveUpUse) return std::exchange(m_OnGiveUpUseEnd, {})();
  const Shop shop = slot.As<Slot_ViewHall_Consume>();
  // Looked up again, so the award is the one in force when the service ends, not when it began.
  const Sale sale = SaleAt(shop);
  shop->TakePayment(sale.award);
  m_Customer->PlayAnim("Animation_StandPay", Bind(this, &Self::OnPayEnd));
  if (sale.counter) sale.counter->Add(1);
  MEventCentre::Broadcast(MEventType::OnCusHallConsumeEndArgs, OnCommonStringArgs{shop->slotTypeStr()});
}

void CustomerBehaviour_TraveHallConsume::OnPayEnd() {
  m_Customer->PlayAnim("Animation_Idle");
  StartConsume();
}

void CustomerBehaviour_TraveHallConsume::LeaveTheEquipGoToTarget(Vector3 target, CustomerCallback onLeave,
                                                                 CustomerCallback onArrive) {
  // The flag and the stored callback must both be set before EndUseOfPlace, so that an OnUseEnd it
  // brings about takes the walk away and not the payment.
  m_IsGiveUpUse = true;
  m_Customer->StopRoutine(kServiceRoutine);
  HideBubbles();
  m_OnGiveUpUseEnd = Bind(this, [=, this] {
    m_Customer->PlayAnim("Animation_Idle");
    WalkAway(target, onLeave, onArrive);
  });
  EndUseOfPlace();
}
