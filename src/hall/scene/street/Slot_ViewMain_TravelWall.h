#pragma once

#include "hall/scene/street/Slot_ViewMain.h"

class SceneSelectable;

// The agency's front. A tap on it leads into the hall.
class Slot_ViewMain_TravelWall : public Slot_ViewMain_Ins {
  COMPONENT(Slot_ViewMain_TravelWall, Slot_ViewMain_Ins, m_EntryTravelHallSelect)

 public:
  void OnEnabled() override;
  void OnDisabled() override;

  const Ref<SceneSelectable>& entryTravelHallSelect() const { return m_EntryTravelHallSelect; }

 private:
  void EnterHall();

  Ref<SceneSelectable> m_EntryTravelHallSelect;
};
