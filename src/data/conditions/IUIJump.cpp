/*
 * Forwards the question to canJump, and answers false while none is set.
 */
#include "data/conditions/IUIJump.h"

bool IUIJump::CheckCanJump() const { return canJump && canJump(*this); }
