#pragma once

#include "engine/scene/Component.h"

// The scene's share of each frame: first-frame hooks, ticks and destruction. Only the scene's own sources use it.
class SceneLoop {
 public:
  enum TickList { kFixedTick, kTick, kLateTick, kAfterRender };

  static void Join(Component& component);
  static void Leave(Component& component);
  // Takes a running component out of one list until it wakes, when it goes back to its place in the order.
  static void Sleep(Component& component, TickList list);
  static void Wake(Component& component, TickList list);
  static void RunFirstFrames();
  // The hook is known when compiled, which makes each call a plain virtual call: a frame makes thousands.
  template <void (Component::*Hook)()>
  static void Tick(TickList list, const char* hookName);

  static void DestroyLater(Ref<Object> target, float delay);
  static void DestroyNow(Node& node);
  static void DestroyNow(Component& component);
  static void DestroyDue();

 private:
  static void Bury(Node& node);
};
