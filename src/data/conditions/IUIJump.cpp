#include "data/conditions/IUIJump.h"

#include "core/NotBuilt.h"

bool IUIJump::CheckCanJump() const {
  NotBuilt("JumpHelper.CheckCanJump");
  return false;
}
