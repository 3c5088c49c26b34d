/*
 * Moves a node by the finger's steps, then by a fading velocity. A press off the UI sets
 * m_Following, and only passing the drag threshold sets m_Dragging.
 */
#include "engine/input/DragToMove.h"

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"

REGISTER(DragToMove)

namespace {

constexpr float kDragSpeedKeptPerSecond = 0.002f;
constexpr float kDragSpeedSmoothing = 0.4f;
constexpr float kDragRestSpeed = 10;  // Screen units a second.

}  // namespace

void DragToMove::OnDisabled() {
  m_Following = m_Dragging = false;
  StopMovement();
}

void DragToMove::FrameTick() {
  const float seconds = Time::UnscaledDeltaTime();
  const Vector2 finger = Input::PointerPosition();
  if (Input::FingerWentDown()) {
    m_Following = !Pointer::PressBeganOverUi();
    m_LastFinger = finger;
    StopMovement();
  }
  if (!Input::HasFinger()) m_Following = m_Dragging = false;
  // Until the drag begins, m_LastFinger stays at the press, so the first step includes the
  // threshold's distance and the node does not lag behind.
  m_Dragging |= m_Following && glm::distance(finger, m_LastFinger) > Pointer::kDragThreshold;

  if (m_Dragging) {
    const Vector2 moved = finger - std::exchange(m_LastFinger, finger);
    MoveBy(moved);
    if (inertia && seconds > 0) m_Velocity = glm::mix(m_Velocity, moved / seconds, kDragSpeedSmoothing);
  } else if (glm::length(m_Velocity) > kDragRestSpeed) {
    MoveBy(m_Velocity * seconds);
    // The power makes the fading independent of the frame rate: about 0.045 of the speed is left
    // after half a second, 0.002 after a whole one.
    m_Velocity *= std::pow(kDragSpeedKeptPerSecond, seconds);
  }
}

void DragToMove::MoveBy(Vector2 distance) {
  node()->SetPosition(Vector2(node()->Position()) + Camera::ScreenToWorldTransform().ApplyToVector(distance));
}
