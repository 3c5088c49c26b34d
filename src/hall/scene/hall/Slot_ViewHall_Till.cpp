/*
 * Keeps customers' payments on the saved facility until they are collected, and shows the sum at
 * the earn point. The earn point is given GetAwardNum as its source, so code that changes the
 * saved money refreshes it afterwards.
 */
#include "hall/scene/hall/Slot_ViewHall_Till.h"

#include "core/MEventCentre.h"
#include "engine/input/SceneSelectable.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallRules.h"
#include "hall/model/ViewEquipUserData.h"

REGISTER(Slot_ViewHall_Till)

void Slot_ViewHall_Till::Init() {
  Base::Init();
  m_EarnPoint->Init([till = Ref(this)] { return till->GetAwardNum(); });
}

void Slot_ViewHall_Till::OnEnabled() {
  Base::OnEnabled();
  m_EarnSelect->onReleased.Add(Bind(this, &Slot_ViewHall_Till::GetAward));
}

void Slot_ViewHall_Till::OnDisabled() {
  Base::OnDisabled();
  m_EarnSelect->onReleased.RemoveOwnedBy(this);
}

void Slot_ViewHall_Till::TakePayment(int64_t price) {
  const bool isDouble = DoubleIncome()->CheckIsInDoubleTime();
  // During double income a price of 100 saves 200. Saving comes before ShowPayment, so the refresh
  // can find the new sum.
  GameDataMgr::_ViewEquipUserData()->AddAward(slotID, isDouble ? price * 2 : price);
  ShowPayment(isDouble, price);
}

void Slot_ViewHall_Till::ShowPayment(bool isDouble, int64_t price) { m_EarnPoint->RefreshEarnPoint(isDouble, price); }

int64_t Slot_ViewHall_Till::GetAwardNum() const {
  const auto saved = GameDataMgr::_ViewEquipUserData()->GetEquipData(slotID);
  return saved ? saved->moneyAmount() : 0;
}

void Slot_ViewHall_Till::GetAward() {
  int64_t amount = 0;
  GameDataMgr::_ViewEquipUserData()->GetAward(slotID, amount);
  // Releasing on an empty till sends no event, but the earn point is still refreshed.
  if (amount > 0)
    MEventCentre::Broadcast(MEventType::OnTillMoneyCollectedArgs, {amount, m_EarnPoint->node()->Position()});
  m_EarnPoint->RefreshEarnPoint();
}
