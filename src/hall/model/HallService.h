#pragma once

#include "engine/Engine.h"

// What the other features ask of the hall without seeing its scene. The hall fills this in when the program loads;
// until then no customer waits there.
struct HallService {
  // The bubble over a customer in the hall who waits for the player to sign them up; empty while none waits.
  static inline Ref<Node> (*waitingBubble)() = nullptr;

  static Ref<Node> WaitingBubble() { return waitingBubble ? waitingBubble() : nullptr; }
};
