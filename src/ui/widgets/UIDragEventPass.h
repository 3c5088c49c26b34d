#pragma once

#include "engine/input/PointerEvents.h"

// Keeps the drags of one direction, and hands the others to whatever takes drags at or above `parent`.
// A ScrollView inside another needs none: it leaves such drags alone by itself.
class UIDragEventPass : public Component, public DragHandler {
  COMPONENT(UIDragEventPass, Component, parent, m_direction)

 public:
  NESTED_ENUM(Direction, Horizontal, Vertical)

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { Pass(&DragHandler::OnDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { Pass(&DragHandler::OnEndDrag, event); }

  OptionalRef<Node> parent;

 private:
  void Pass(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event);

  Direction m_direction = Direction::Horizontal, m_BeginDragDirection = Direction::Horizontal;
};
