#pragma once

#include "engine/Engine.h"
#include "engine/templates/Template.h"

// A place that shows a facility in the look of its level, once under each of its anchors.
class INeedSpawnInsSlot {
 public:
  virtual ~INeedSpawnInsSlot() = default;
  virtual const std::vector<Ref<Node>>& inses() const = 0;
  virtual const std::vector<Ref<Node>>& contents() const = 0;
  virtual void SetIns(bool isInit) = 0;
  // Empty while there is nothing to show.
  virtual Template GetTemplate() const = 0;
};
