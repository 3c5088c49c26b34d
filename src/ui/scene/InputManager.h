#pragma once

#include "core/Singleton.h"
#include "engine/base/Event.h"

using EngineInputDragEvent = Event<Vector2>;
using EngineInputPressEvent = Event<bool>;

// Turns the finger into press and drag events for the scenes, whatever UI lies under it. A cancelled touch leaves the
// press open.
class InputManager : public MonoSingleton<InputManager> {
  COMPONENT(InputManager, MonoSingleton<InputManager>)

 public:
  // Subscribes the listener's OnDragStart, OnDragUpdate and OnDragComplete.
  template <class T>
  static void AddDragListener(T* listener) {
    Instance()->onDragStart.Add(Bind(listener, &T::OnDragStart));
    Instance()->onDragUpdate.Add(Bind(listener, &T::OnDragUpdate));
    Instance()->onDragComplete.Add(Bind(listener, &T::OnDragComplete));
  }
  static void RemoveDragListener(const Object* listener);

  void FrameTick() override;

  Event<> onClick, onDragStart, onDragComplete;
  EngineInputPressEvent onPress;
  EngineInputDragEvent onDragUpdate;  // Every frame of a drag, with the offset from the press in screen units.
  bool IsMouseDown = false;
  Vector2 MouseDownPosition, DragDelta;

 private:
  static constexpr float DRAG_EVENT_THRESHOLD = 1;

  void PressDown();
  void Press();
  void PressUp();

  bool _HasSendDragStartEvent = false;
};
