#include "data/conditions/IUIJump.h"

#include "app/jumps/JumpHelper.h"

bool IUIJump::CheckCanJump() const { return JumpHelper::CheckCanJump(*this); }
