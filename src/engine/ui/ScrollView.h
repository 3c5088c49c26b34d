#pragma once

#include "engine/base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/LayoutPass.h"

ENUM(ScrollDirection, Vertical, Horizontal)
// What happens at the ends: the content springs back, stops dead, or stays wherever it is put.
ENUM(ScrollMovement, Elastic, Clamped, Free)

// A clipped window onto its content: the first child, usually a Column or Row. The content is as wide as a vertical
// view and as long as its children need. Without a size of its own the view hugs the content, up to its `maxHeight` or
// to the room it is given. Disable the component to stop the player from scrolling.
class ScrollView : public Component, public DragHandler, public ScrollHandler, public LayoutContainer {
  COMPONENT(ScrollView, Component, direction, movement, inertia, rewind, content)

 public:
  virtual Ref<Node> ContentNode();
  Axis ScrollAxis() const { return direction == ScrollDirection::Vertical ? kAxisY : kAxisX; }

  // How far the content is scrolled, from 0 at the top or left to MaxOffset.
  float Offset() const;
  float MaxOffset() const;
  // These four bring the layout up to date first, and stop any movement.
  void ScrollTo(float offset);
  // 0 is the top or left end, 1 the other.
  void SetNormalizedPosition(float position);
  void ScrollToEnd() { SetNormalizedPosition(1); }
  float NormalizedPosition() const;

  void StopMovement();
  // True while it is dragged, coasts or springs back.
  bool IsMoving() const;

  void OnCreated() override;
  void OnDisabled() override;
  void FrameTick() override;

  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool WantsScroll() const override;
  void OnScroll(const PointerEvent& event) override;

  Extent MeasureWidth(LayoutPass& pass) override;
  Extent MeasureHeight(LayoutPass& pass, float width) override;
  void Arrange(LayoutPass& pass) override;
  bool Places(const Node& child) const override { return content == &child; }

  ScrollDirection direction = ScrollDirection::Vertical;
  ScrollMovement movement = ScrollMovement::Elastic;
  bool inertia = true;
  bool rewind = true;  // Back to the start whenever it is hidden.
  Event<> onScrolled;

 protected:
  OptionalRef<Node> content;

 private:
  bool CanScroll() const { return movement == ScrollMovement::Free || MaxOffset() > 0; }
  float Limited(float offset) const;
  float FingerOffset(const PointerEvent& event) const;
  void PutContentAt(float offset);
  void MoveTo(float offset);
  void Coast(float seconds);

  bool m_Dragging = false;
  float m_DragAnchor = 0;  // The offset, less the finger's, when the drag began.
  float m_Velocity = 0, m_LastOffset = 0;
  float m_WheelDistance = 0;  // Still to be covered.
};
