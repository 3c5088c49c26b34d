/*
 * Reads a goal's target from its first value and trims progress to it: 12 toward 10 becomes 10.
 */
#include "progression/model/IActionCondition.h"

#include "core/EngineExtensions.h"

int64_t IActionCondition::GetTarget() const { return ToLong(GetMainActionValue()); }

bool IActionCondition::CapIfReached(int64_t& progress) const {
  const int64_t target = GetTarget();
  if (progress < target) return false;
  progress = target;
  return true;
}
