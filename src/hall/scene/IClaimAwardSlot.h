#pragma once

#include "engine/Engine.h"

// A place that holds money until the player or the cashier collects it.
class IClaimAwardSlot {
 public:
  virtual ~IClaimAwardSlot() = default;
  // Where a collector stands.
  virtual Ref<Node> GetClaimPoint() const = 0;
  // Moves the money into the bag.
  virtual void GetAward() = 0;
  virtual int64_t GetAwardNum() const = 0;
};
