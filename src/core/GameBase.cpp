/*
 * Stores a pause state before calling OnPauseToggle, and only on a change.
 */
#include "core/GameBase.h"

REGISTER(BaseMonoClass)
REGISTER(GameBase)

void GameBase::SetPause(bool pause) {
  if (std::exchange(IsPause, pause) != pause) OnPauseToggle();
}
