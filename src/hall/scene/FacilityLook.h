#pragma once

#include "core/EGameView.h"
#include "hall/scene/INeedSpawnInsSlot.h"

struct OnCommonStringArgs;

// The half of a street or hall place that shows its facility in the look of the level that has been delivered. The
// place lists the settings below among its fields, and passes on OnViewEquipDeliverStatusChangedArgs.
class FacilityLook : public INeedSpawnInsSlot {
 public:
  const std::vector<Ref<Node>>& inses() const override { return m_Inses; }
  const std::vector<Ref<Node>>& contents() const override { return m_Contents; }
  // After the start, a new look waits until the player can watch it arrive.
  void SetIns(bool isInit) override;
  Template GetTemplate() const override;
  virtual void OnViewEquipDeliverStatusChangedArgs(const OnCommonStringArgs& facility);
  void ChangeEquip();

  std::string slotID;  // The facility's id; empty until the place's Init.
  Template insPre;     // The look now shown.

 protected:
  FacilityLook(Component& place, EGameView view) : m_Place(place), m_View(view) {}

  // The facility whose level is shown.
  virtual const std::string& LevelSourceID() const { return slotID; }
  // A look may change where one can walk.
  virtual void OnLookChanged() = 0;

  std::vector<Ref<Node>> m_Contents;
  OptionalRef<Node> m_LvZeroEquip;  // Stands in while there is no look.
  bool m_IsShowChangeFX = true;
  float m_ShowChangeFXDelayChangeEquip = 0.5f;
  float m_FXYOffset = 0.4f;

 private:
  Routine PlayChangeFX();

  Component& m_Place;
  EGameView m_View;
  std::vector<Ref<Node>> m_Inses;
};
