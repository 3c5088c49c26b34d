#pragma once

#include "hall/scene/SingleUserDeal.h"
#include "hall/scene/hall/Slot_ViewHall_Till.h"

class Slot_ViewHall_Desk;

// The customer's side of a desk. It brings the customer as far as the wait point; sitting down is the customer's job.
class Slot_ViewHall_Desk_CustomerDeal : public SingleUserDeal {
  COMPONENT(Slot_ViewHall_Desk_CustomerDeal, SingleUserDeal, m_UsrWaitePoint, m_UsrSitPoint, m_UsrDir)

 public:
  EEquipUserType targetType() const override { return EEquipUserType::Customer; }
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  const Ref<Node>& usrWaitePoint() const { return m_UsrWaitePoint; }
  const Ref<Node>& usrSitPoint() const { return m_UsrSitPoint; }
  EAgentDir usrDir() const { return m_UsrDir; }

 private:
  Ref<IUsableSlot> Place() const override;
  void WalkOver(const Ref<INavable>& walker, Action<> onArrive) override;
  Ref<Slot_ViewHall_Desk> slot() const;

  Ref<Node> m_UsrWaitePoint, m_UsrSitPoint;
  EAgentDir m_UsrDir = EAgentDir::Left;
};

// The salesman's side of a desk.
class Slot_ViewHall_Desk_AssistantDeal : public StaffPostDeal {
  COMPONENT(Slot_ViewHall_Desk_AssistantDeal, StaffPostDeal, m_UsrWaitePoint, m_UsrSitPoint, m_UsrDir)

 public:
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  // For the customer, once seated.
  void OnCusUseStart(const Ref<IEquipUsr>& customer) override;
  // A desk without a salesman asks those at the other desks, in the hall's order, until one comes over.
  void TryCallAss(const Ref<IEquipUsr>& customer);

 private:
  Ref<IUsableSlot> Place() const override;
  void WalkOver(const Ref<INavable>& walker, Action<> onArrive) override;
  Ref<Slot_ViewHall_Desk> slot() const;

  Ref<Node> m_UsrWaitePoint, m_UsrSitPoint;
  EAgentDir m_UsrDir = EAgentDir::Right;
};

// A sign desk, with one seat for a customer and one for a salesman.
class Slot_ViewHall_Desk : public Slot_ViewHall_Till {
  COMPONENT(Slot_ViewHall_Desk, Slot_ViewHall_Till, m_CustomerDeal, m_AssistantDeal)

 public:
  void SetIns(bool isInit) override;
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  Ref<BaseUsableSlotDeal> DealFor(EEquipUserType type) const override;
  const Ref<Slot_ViewHall_Desk_CustomerDeal>& customerDeal() const { return m_CustomerDeal; }
  const Ref<Slot_ViewHall_Desk_AssistantDeal>& assistantDeal() const { return m_AssistantDeal; }

  // Bought, and its first level delivered.
  bool IsBuilt() const;
  // For the deals: one of the two seats has become free.
  void OnSeatFreed();

 private:
  void OfferToCounter();

  Ref<Slot_ViewHall_Desk_CustomerDeal> m_CustomerDeal;
  Ref<Slot_ViewHall_Desk_AssistantDeal> m_AssistantDeal;
};
