#pragma once

#include "core/EGameView.h"

// The speed factors that the hall and the street multiply into their own countdowns. A change broadcasts
// OnGameAccelChanged_NoArgs. A restart leaves them as they are.
class GameAccel {
 public:
  static float timeScale() { return m_TimeScale; }
  static float travelHallTimeScale() { return m_TravelHallTimeScale; }
  static float outsideTimeScale() { return m_OutsideTimeScale; }
  static void SetTimeScale(float factor) { Change(m_TimeScale, factor); }
  static void SetTravelHallTimeScale(float factor) { Change(m_TravelHallTimeScale, factor); }
  static void SetOutsideTimeScale(float factor) { Change(m_OutsideTimeScale, factor); }

  // The global factor times the view's own.
  static float GetFinalAccel(EGameView view);

 private:
  static void Change(float& factor, float value);

  static inline float m_TimeScale = 1, m_TravelHallTimeScale = 1, m_OutsideTimeScale = 1;
};
