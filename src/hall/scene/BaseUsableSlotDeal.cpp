/*
 * Helpers for deals: the use callbacks are taken out of the user before they are called, so each
 * runs once and may set its successor, and the list helpers drop users whose Ref has become empty.
 */
#include "hall/scene/BaseUsableSlotDeal.h"

REGISTER(BaseUsableSlotDeal)

void BaseUsableSlotDeal::RunUseStart(const Ref<IEquipUsr>& user, const Ref<IUsableSlot>& slot) {
  if (user) std::exchange(user->onUseStart, {})(slot);
}

void BaseUsableSlotDeal::RunUseEnd(const Ref<IEquipUsr>& user, const Ref<IUsableSlot>& slot) {
  if (user) std::exchange(user->onUseEnd, {})(slot);
}

// Works on its own copy, so the caller's list keeps its entries.
BaseUsableSlotDeal::Users BaseUsableSlotDeal::Living(Users users) {
  DropGone(users);
  return users;
}

void BaseUsableSlotDeal::DropGone(Users& users) {
  std::erase_if(users, [](const Ref<IEquipUsr>& user) { return !user; });
}
