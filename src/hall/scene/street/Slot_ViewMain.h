#pragma once

#include "hall/model/SlotTypes.h"
#include "hall/scene/FacilityLook.h"
#include "ui/views/ViewBase.h"

class View_Main;

// A place in the street.
class Slot_ViewMain : public Slot_Base {
  COMPONENT(Slot_ViewMain, Slot_Base, m_SlotType)

 public:
  std::string slotTypeStr() const override { return EnumName(m_SlotType); }
  ESlotViewMain slotType() const { return m_SlotType; }
  Ref<View_Main> viewMain() const;
  void Init() override {}

 private:
  ESlotViewMain m_SlotType{};
};

// A street place that shows a facility, at its own level or at that of another place.
class Slot_ViewMain_Ins : public Slot_ViewMain, public FacilityLook {
  COMPONENT(Slot_ViewMain_Ins, Slot_ViewMain, m_IsRelyOnOtherSlotLv, m_RelyOnSlotType, m_Contents, m_LvZeroEquip,
            m_IsShowChangeFX, m_ShowChangeFXDelayChangeEquip, m_FXYOffset)

 public:
  Slot_ViewMain_Ins() : FacilityLook(*this, EGameView::View_Main) {}

  void Init() override;
  void OnEnabled() override;
  // Removes every listener that the place has registered under itself.
  void OnDisabled() override;

  std::string relayOnSlotID;

 protected:
  const std::string& LevelSourceID() const override { return m_IsRelyOnOtherSlotLv ? relayOnSlotID : slotID; }
  void OnLookChanged() override;

  bool m_IsRelyOnOtherSlotLv = false;
  ESlotViewMain m_RelyOnSlotType{};
};

// The upper floor, which grows with the agency's wall.
class Slot_ViewMain_StaffFloor : public Slot_ViewMain_Ins {
  COMPONENT(Slot_ViewMain_StaffFloor, Slot_ViewMain_Ins)

 public:
  Slot_ViewMain_StaffFloor() {
    m_IsRelyOnOtherSlotLv = true;
    m_RelyOnSlotType = ESlotViewMain::TravelWall1;
  }
};
