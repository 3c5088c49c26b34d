#pragma once

#include "core/EGameView.h"
#include "engine/templates/Template.h"
#include "hall/scene/INeedSpawnInsSlot.h"

class Slot_Base;

// The part of a street or hall place that puts a facility's model into the scene and exchanges it, behind a puff of
// dust, when a new level arrives. The place lists the first five fields for its template, and calls SetIns.
class FacilityDisplay : public INeedSpawnInsSlot {
 public:
  const std::vector<Ref<Node>>& inses() const override { return m_Inses; }
  const std::vector<Ref<Node>>& contents() const override { return m_Contents; }
  void SetIns(bool isInit) override;
  Template GetTemplate() const override { return ModelAtLevelOf(slotID); }

  std::string slotID;  // The facility's id, from the place's Init on.
  Template insPre;     // The model that shows.

 protected:
  FacilityDisplay(Slot_Base& place, EGameView view) : m_Place(place), m_View(view) {}

  // This place's model for the level of that facility which has been delivered.
  Template ModelAtLevelOf(const std::string& facilityId) const;
  // After every exchange of the model, which may change where people can walk.
  virtual void OnEquipChanged() = 0;

  std::vector<Ref<Node>> m_Contents;
  OptionalRef<Node> m_LvZeroEquip;
  bool m_IsShowChangeFX = true;
  float m_ShowChangeFXDelayChangeEquip = 0.5f;
  float m_FXYOffset = 0;

 private:
  void ChangeEquip();
  Routine PlayChangeFX();

  Slot_Base& m_Place;
  EGameView m_View;
  std::vector<Ref<Node>> m_Inses;
};
