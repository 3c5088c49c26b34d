#pragma once

#include "hall/model/SlotTypes.h"
#include "hall/scene/FacilityLook.h"
#include "hall/scene/hall/View_Hall.h"

// A place in the hall.
class Slot_ViewHall : public Slot_Base {
  COMPONENT(Slot_ViewHall, Slot_Base, m_SlotType)

 public:
  ESlotViewHall slotType() const { return m_SlotType; }
  std::string slotTypeStr() const override { return EnumName(m_SlotType); }
  Ref<View_Hall> viewHall() const { return GetComponentInParent<View_Hall>(); }

 private:
  ESlotViewHall m_SlotType{};
};

// A place in the hall that shows a facility.
class Slot_ViewHall_Ins : public Slot_ViewHall, public FacilityLook {
  COMPONENT(Slot_ViewHall_Ins, Slot_ViewHall, m_Contents, m_LvZeroEquip, m_IsShowChangeFX,
            m_ShowChangeFXDelayChangeEquip, m_FXYOffset)

 public:
  Slot_ViewHall_Ins() : FacilityLook(*this, EGameView::View_Hall) {}

  void Init() override;
  void OnEnabled() override;
  // Drops every listener that was added with this place as its owner.
  void OnDisabled() override;

 private:
  void OnLookChanged() override { viewHall()->RefreshNav(); }
};
