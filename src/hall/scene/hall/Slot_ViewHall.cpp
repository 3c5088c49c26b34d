/*
 * Links a facility's place to its configuration by turning the slot type's name into an id, and
 * listens for equipment delivery changes while the place is enabled.
 */
#include "hall/scene/hall/Slot_ViewHall.h"

#include "core/MEventCentre.h"
#include "hall/model/HallEvents.h"
#include "hall/model/ViewEquipCfgs.h"

REGISTER(Slot_ViewHall)
REGISTER(Slot_ViewHall_Ins)

void Slot_ViewHall_Ins::Init() {
  slotID = GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID(slotTypeStr());
  SetIns(true);
}

void Slot_ViewHall_Ins::OnEnabled() {
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnViewEquipDeliverStatusChangedArgs,
                                                Bind(this, &Slot_ViewHall_Ins::OnViewEquipDeliverStatusChangedArgs));
}

void Slot_ViewHall_Ins::OnDisabled() { MEventCentre::RemoveListener(this); }
