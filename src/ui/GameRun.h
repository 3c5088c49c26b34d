#pragma once

#include "engine/Engine.h"

// What the features know of the game's run: whether it has started, the object that carries the game-wide
// components, and the way back to the title. The entry component fills these in when it is created.
struct GameRun {
  // True once the game has started; a restart leaves it so.
  static inline bool IsGameInied = false;
  // From the moment a restart is asked until the title is back. The game that closes starts nothing new meanwhile:
  // what came while the player was away is the next start's to make up, as at a launch.
  static inline bool IsClosing = false;
  // The entry component's object; empty until the first scene has loaded.
  static inline Ref<Node> (*entryNode)() = nullptr;
  // Saves, clears everything behind the curtain, and returns to the title.
  static inline void (*reStart)() = nullptr;

  static Ref<Node> EntryNode() { return entryNode ? entryNode() : nullptr; }
  // Nothing happens before the entry component exists.
  static void ReStart() {
    if (reStart) reStart();
  }
};
