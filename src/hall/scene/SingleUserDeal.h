#pragma once

#include "characters/nodes/BaseUsableSlotDeal.h"

// A deal with room for one: a seat or a post.
class SingleUserDeal : public BaseUsableSlotDeal {
  COMPONENT(SingleUserDeal, BaseUsableSlotDeal)

 public:
  void UseEquip(const Ref<IEquipUsr>& user) override;
  void OnUseStart(const Ref<IEquipUsr>& user) override;
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  Users GetOnTheWayUser() const override { return Living(onTheWayUser); }
  Users GetInUseUser() const override { return Living(inUseUser); }

 protected:
  virtual Ref<IUsableSlot> Place() const = 0;
  // Sends the user off; the last step of the way calls `onArrive`.
  virtual void WalkOver(const Ref<INavable>& walker, Action<> onArrive) = 0;

 private:
  Ref<IEquipUsr> onTheWayUser, inUseUser;
};

// The post of an assistant who attends to the place's customers, and hears of them for as long as it is there.
class StaffPostDeal : public SingleUserDeal {
  COMPONENT(StaffPostDeal, SingleUserDeal)

 public:
  using CustomerCall = Action<const Ref<IEquipUsr>&>;

  EEquipUserType targetType() const override { return EEquipUserType::Assistant; }
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  virtual void OnCusUseStart(const Ref<IEquipUsr>& customer) { onCusUseStart(customer); }
  void OnCusUseEnd(const Ref<IEquipUsr>& customer) { onCusUseEnd(customer); }

  CustomerCall onCusUseStart, onCusUseEnd;
};
