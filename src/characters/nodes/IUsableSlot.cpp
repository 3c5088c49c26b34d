/*
 * Hands each step of a use to the deal for the user's type and does nothing when the place has
 * none. FindDeal searches by class instead.
 */
#include "characters/nodes/IUsableSlot.h"

#include "characters/nodes/BaseUsableSlotDeal.h"
#include "core/Log.h"

void IUsableSlot::UseEquip(const Ref<IEquipUsr>& user) {
  if (const auto deal = DealFor(user->equipUserType())) deal->UseEquip(user);
}

void IUsableSlot::OnUseStart(const Ref<IEquipUsr>& user) {
  if (const auto deal = DealFor(user->equipUserType())) deal->OnUseStart(user);
}

void IUsableSlot::OnUseEnd(const Ref<IEquipUsr>& user) {
  if (const auto deal = DealFor(user->equipUserType())) deal->OnUseEnd(user);
}

Ref<BaseUsableSlotDeal> IUsableSlot::FindDeal(const ClassInfo& type) const {
  // Customers come first, so their deal wins if both are of the class.
  for (const EEquipUserType userType : {EEquipUserType::Customer, EEquipUserType::Assistant}) {
    const auto deal = DealFor(userType);
    if (deal && deal->Class().IsA(type)) return deal;
  }
  // The cast is to a reference, so a place that is no Object throws std::bad_cast here.
  Log::e(dynamic_cast<const Object&>(*this).Class().name, "未查询到类型为:" + type.name + "的可交互插槽处理逻辑");
  return nullptr;
}
