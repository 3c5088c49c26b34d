/*
 * Ties a street slot to its facility. Init resolves the slot type to an id, and while enabled the
 * slot listens for changes in deliveries; a changed look makes the street view refresh its
 * navigation.
 */
#include "hall/scene/street/Slot_ViewMain.h"

#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "hall/model/HallEvents.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/scene/street/View_Main.h"

REGISTER(Slot_ViewMain)
REGISTER(Slot_ViewMain_Ins)
REGISTER(Slot_ViewMain_StaffFloor)

Ref<View_Main> Slot_ViewMain::viewMain() const { return GetComponentInParent<View_Main>(); }

void Slot_ViewMain_Ins::Init() {
  const auto facilities = GameDataMgr::ViewEquipCfgs();
  slotID = facilities->ConvertSlotTypeToID(slotTypeStr());
  if (m_IsRelyOnOtherSlotLv) relayOnSlotID = facilities->ConvertSlotTypeToID(EnumName(m_RelyOnSlotType));
  // Comes last, so that slotID and, where the slot relies on another, relayOnSlotID are already
  // filled in.
  SetIns(true);
}

void Slot_ViewMain_Ins::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnViewEquipDeliverStatusChangedArgs,
                            Bind(this, &Slot_ViewMain_Ins::OnViewEquipDeliverStatusChangedArgs));
}

void Slot_ViewMain_Ins::OnDisabled() { MEventCentre::RemoveListener(this); }

void Slot_ViewMain_Ins::OnLookChanged() { viewMain()->RefreshNav(); }
