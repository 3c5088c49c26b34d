/*
 * Combines the shared speed factor with a view's own, and announces real changes.
 */
#include "core/GameAccel.h"

#include "core/MEventCentre.h"

float GameAccel::GetFinalAccel(EGameView view) {
  if (view == EGameView::View_Hall) return m_TimeScale * m_TravelHallTimeScale;
  if (view == EGameView::View_Main) return m_TimeScale * m_OutsideTimeScale;
  return m_TimeScale;
}

void GameAccel::Change(float& factor, float value) {
  // The new value is stored before the broadcast, so listeners already read it.
  if (std::exchange(factor, value) != value) MEventCentre::Broadcast(MEventType::OnGameAccelChanged_NoArgs);
}
