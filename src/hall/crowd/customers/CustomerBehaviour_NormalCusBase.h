#pragma once

#include "hall/crowd/customers/CusBehavData.h"
#include "hall/crowd/customers/CustomerBehaviour_Base.h"

// What the states of ordinary and mission customers share. It keeps the speed in step with the hall's bonus.
class CustomerBehaviour_NormalCusBase : public CustomerBehaviour_Base {
  REFLECTED(CustomerBehaviour_NormalCusBase, CustomerBehaviour_Base)

 public:
  // For LeaveTheEquipGoToTarget, by which a troublemaker lures a customer out of a state: `onLeave` runs when the
  // customer sets off, `onArrive` at the target. The customer stays in its state; the caller decides what follows.
  using CustomerCallback = Action<const Ref<CustomerNode>&>;

  void OnStateEnter(const Ref<Animator>& host) override;
  void OnStateExit(const Ref<Animator>& host) override;

 protected:
  virtual void SetBaseMoveSpeed() { SetSpeedFactor(1); }
  void SetSpeedFactor(float factor);
  // Lets the counter announce a customer who has not been here before.
  void CheckIsNewCusCome();
  // These two count a customer once a visit.
  bool TryAddGarbageNeedCusCount();
  void CountReception();

  bool HasSigned() const;
  // On to the next state, with the data it expects.
  void LeaveByExit();
  // To the station for a customer who has signed, else by the exit.
  void LeaveAfterVisit();
  // Puts the customer's oldest data for that state first, making it when there is none.
  template <class Data>
  Shared<Data> ResumeData(ECustomerFSMID state) {
    const Shared<CustomerArgs>& args = m_Customer->customerArgs;
    Shared<Data> data = args->GetBehavDataByBehavType<Data>(state);
    if (!data) data = MakeShared<Data>(args);
    args->AddBehavDataInFirst(data);
    return data;
  }
  void EndUseOfPlace();
  void HideBubbles();
  void WalkAway(Vector3 target, const CustomerCallback& onLeave, const CustomerCallback& onArrive);

  static bool Chance(int64_t favourable, int64_t outOf = 100) { return Random::Range(int64_t{0}, outOf) < favourable; }
  void ColourProgressBubble();

 private:
  void OnAddNormalCusTAHallMoveSpeed_NoArgs() { SetBaseMoveSpeed(); }
};
