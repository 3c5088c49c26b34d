#pragma once

#include "data/TextList.h"

// A shortcut to the place where the player can do something.
struct IUIJump {
  virtual ~IUIJump() = default;
  // An EJumpType by name, or empty for no shortcut.
  virtual std::string GetJumpType() const = 0;
  virtual TextList GetJumpValues() const = 0;
  virtual std::string GetMainJumpValue() const { return TextAt(GetJumpValues(), 0); }
  // Whether the shortcut leads anywhere now. Shows no message.
  virtual bool CheckCanJump() const;

  // The jumps' registry in ui/ fills these in when the program loads. Neither shows a message.
  static inline bool (*canJump)(const IUIJump& request) = nullptr;
  static inline void (*jumpTo)(const IUIJump& request) = nullptr;
};
