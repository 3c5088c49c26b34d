/*
 * Moves the game from the street into the hall when the wall is tapped; the tap is bound only
 * while the node is enabled, and a failed focus change is just logged.
 */
#include "hall/scene/street/Slot_ViewMain_TravelWall.h"

#include "core/Log.h"
#include "engine/input/SceneSelectable.h"
#include "ui/scene/BaseSceneNode.h"

REGISTER(Slot_ViewMain_TravelWall)

void Slot_ViewMain_TravelWall::OnEnabled() {
  Slot_ViewMain_Ins::OnEnabled();
  m_EntryTravelHallSelect->onTap.Add(Bind(this, &Slot_ViewMain_TravelWall::EnterHall));
}

void Slot_ViewMain_TravelWall::OnDisabled() {
  Slot_ViewMain_Ins::OnDisabled();
  m_EntryTravelHallSelect->onTap.RemoveOwnedBy(this);
}

void Slot_ViewMain_TravelWall::EnterHall() {
  if (!BaseSceneNode::FocusView(EGameView::View_Hall)) Log::e("Slot_ViewMain_TravelWall", "未查找到View_Hall");
}
