#pragma once

#include "core/EGameView.h"
#include "engine/Engine.h"

// A troublemaker whom the player and the security guard can drive off.
class ICanBeingHit {
 public:
  virtual ~ICanBeingHit() = default;
  virtual void Hit(float damage) = 0;
  virtual bool CheckCanBeHit() const = 0;
  virtual EGameView GetCurView() const = 0;
  virtual Vector3 GetNowPos() const = 0;
};
