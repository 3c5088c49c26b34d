/*
 * Declares a troublemaker whose visit is run by the base class: SetStartPoint places him,
 * StartWork hands over to FindATarget once he has arrived, and CountExpulsion and WalkOut serve
 * the end of the visit.
 */
#pragma once

#include "hall/crowd/special/CustomerBehaviour_Troublemaker.h"

class Slot_ViewHall_Consume;
class Slot_ViewHall_Desk;
class Slot_ViewHall_Entry;
class View_Hall;

// The poacher, who goes from desk to shop and talks customers out of the hall before they pay.
class CustomerBehaviour_Behav6 : public CustomerBehaviour_Troublemaker {
  REFLECTED(CustomerBehaviour_Behav6, CustomerBehaviour_Troublemaker)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::Behav6; }

  // Customers lost to the latest poacher.
  static inline int recruitCount = 0;

 private:
  // Positions in the row's argument list, in row order. kArgumentCount must stay last, since its
  // value, 4 here, is what NeededArguments returns.
  enum Argument { kWorkSeconds, kHitPoints, kDamagePerTap, kSecondsBetweenHits, kArgumentCount };

  size_t NeededArguments() const override { return kArgumentCount; }
  void SetStartPoint() override;
  void StartWork() override { FindATarget(); }
  void CountExpulsion() override;
  void WalkOut() override;

  void FindATarget();
  void RandomGo();
  void GoToHallDesk(const Ref<Slot_ViewHall_Desk>& desk);
  void RecruitDeskCus(const Ref<Slot_ViewHall_Desk>& desk);
  void GoToHallConsume(const Ref<Slot_ViewHall_Consume>& shop);
  void RecruitConsumeCus(const Ref<Slot_ViewHall_Consume>& shop);
  template <class State>
  void Lure(const Ref<State>& victim);
  void RecruitSucc();
  Vector3 Exit() const;

  Ref<View_Hall> m_ViewHall;
  Ref<Slot_ViewHall_Entry> m_Slot_ViewHall_Entry;
};
