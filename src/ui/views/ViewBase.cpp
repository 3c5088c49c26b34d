/*
 * Closes a view through ViewMgr under its enumeration name, and finds a slot as the first match in
 * list order, skipping empty entries.
 */
#include "ui/views/ViewBase.h"

#include "ui/views/ViewMgr.h"

REGISTER(Slot_Base)
REGISTER(ViewBase)

void ViewBase::Close() { ViewMgr::Instance()->Close(EnumName(mEGameView)); }

Ref<Slot_Base> ViewBase::FirstSlotOfType(const std::string& slotType) const {
  for (const Ref<Slot_Base>& slot : m_AllSlots) {
    if (slot && slot->slotTypeStr() == slotType) return slot;
  }
  return nullptr;
}
