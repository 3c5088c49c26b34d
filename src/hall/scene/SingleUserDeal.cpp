/*
 * UseEquip books the place for a user and sends them walking; on arrival the place's own
 * OnUseStart is called, and this deal's OnUseStart turns the booking into use.
 */
#include "hall/scene/SingleUserDeal.h"

REGISTER(SingleUserDeal)
REGISTER(StaffPostDeal)

void SingleUserDeal::UseEquip(const Ref<IEquipUsr>& user) {
  onTheWayUser = user;
  user->SetCurUsableEquip(Place());
  WalkOver(user->GetNavable(), Bind(this, [this, user] { Place()->OnUseStart(user); }));
}

void SingleUserDeal::OnUseStart(const Ref<IEquipUsr>& user) {
  onTheWayUser = nullptr;
  // Set before the user's callback runs, so that the callback finds the place taken.
  inUseUser = user;
  RunUseStart(user, Place());
}

void SingleUserDeal::OnUseEnd(const Ref<IEquipUsr>& user) {
  // Somebody who is called away before arriving must not keep the place booked.
  if (onTheWayUser == user) onTheWayUser = nullptr;
  if (inUseUser == user) inUseUser = nullptr;
  RunUseEnd(user, Place());
}

void StaffPostDeal::OnUseEnd(const Ref<IEquipUsr>& user) {
  // Cleared before the base runs the user's end callback, so that calls registered from there
  // survive.
  onCusUseStart = onCusUseEnd = {};
  Base::OnUseEnd(user);
}
