#pragma once

#include "data/conditions/IUIJump.h"
#include "data/goods/GoodsItem.h"
#include "progression/model/IActionCondition.h"

// What achievements, daily missions and tutorial missions share: a goal, a shortcut to it, and awards.
struct MissionRow : IActionCondition, IUIJump {
  std::string ID;
  std::string NameID;
  std::string JumpType;  // an EJumpType, or empty
  std::vector<std::string> JumpValue;
  std::vector<GoodsItem> Awards;
  DERIVED_FIELDS(IActionCondition, ID, NameID, JumpType, JumpValue, Awards)

  std::string GetJumpType() const override { return JumpType; }
  std::vector<std::string> GetJumpValues() const override { return JumpValue; }
};
