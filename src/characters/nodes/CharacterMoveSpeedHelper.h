#pragma once

#include "core/EGameView.h"
#include "hall/model/SpecCustomerCfgs.h"

// The base walking speeds, before any speed factor.
class CharacterMoveSpeedHelper {
 public:
  static float GetNormalCusBaseMoveSpeed(EGameView view);
  static float GetStoryChatBaseMoveSpeed();
  // 1 without a row.
  static float GetSpcuCusBaseMoveSpeed(const Shared<SpecCustomerCfgsItem>& row, ESpcuStatus status);
  static float GetAssBaseMoveSpeed(const std::string& assistantId, float speed);
};
