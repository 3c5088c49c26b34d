/*
 * Reads the finger's phase each frame and raises the press and drag events, with IsMouseDown and
 * _HasSendDragStartEvent carrying the press from frame to frame.
 */
#include "ui/scene/InputManager.h"

#include "engine/input/Input.h"

REGISTER(InputManager)

void InputManager::RemoveDragListener(const Object* listener) {
  const Ref<InputManager> input = Instance();
  if (!input) return;
  input->onDragStart.RemoveOwnedBy(listener);
  input->onDragUpdate.RemoveOwnedBy(listener);
  input->onDragComplete.RemoveOwnedBy(listener);
}

void InputManager::FrameTick() {
  const FingerPhase phase = Input::Phase();
  if (phase == FingerPhase::Began) PressDown();
  if (phase == FingerPhase::Moved || phase == FingerPhase::Stationary) Press();
  if (phase == FingerPhase::Ended) PressUp();
}

void InputManager::PressDown() {
  IsMouseDown = true;
  MouseDownPosition = Input::PointerPosition();
  onClick.Invoke();
  onPress.Invoke(true);
}

void InputManager::Press() {
  if (!IsMouseDown) return;
  DragDelta = Input::PointerPosition() - MouseDownPosition;
  if (!_HasSendDragStartEvent) {
    // An offset of (0.6, 0.6) is about 0.85 long and no drag yet; (1, 1) starts one, and its first
    // update follows at once. After that, coming back near the press still sends updates.
    if (glm::length(DragDelta) <= DRAG_EVENT_THRESHOLD) return;
    _HasSendDragStartEvent = true;
    onDragStart.Invoke();
  }
  onDragUpdate.Invoke(DragDelta);
}

void InputManager::PressUp() {
  if (_HasSendDragStartEvent) onDragComplete.Invoke();
  if (IsMouseDown) onPress.Invoke(false);
  // Reset after the events, so handlers still see the press as it was.
  IsMouseDown = _HasSendDragStartEvent = false;
  MouseDownPosition = {};
}
