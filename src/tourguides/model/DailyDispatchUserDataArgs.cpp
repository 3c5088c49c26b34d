/*
 * Counts the ad refreshes used since the last reset, saves after each change and works out how
 * many are left.
 */
#include "tourguides/model/DailyDispatchUserDataArgs.h"

#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "tourguides/model/TourGuideTuning.h"

REGISTER_DAILY_PART(DailyDispatchUserDataArgs, 80)

void DailyDispatchUserDataArgs::ReSetADRefreshCount() {
  m_ADRefreshCount = 0;
  Save();
}

void DailyDispatchUserDataArgs::AddADRefreshCount(int64_t count) {
  m_ADRefreshCount += count;
  Save();
}

int DailyDispatchUserDataArgs::GetRemainADRefreshCount() const {
  const int64_t limit = std::max<int64_t>(Tuning<TourGuideTuning>()->TGTourMissionADRefreshLimit, 0);
  // With a limit of 5 and 7 used, 5 - 7 = -2 becomes 0. A negative limit was raised to 0 above,
  // which keeps the clamp's bounds in order.
  return static_cast<int>(std::clamp<int64_t>(limit - m_ADRefreshCount, 0, limit));
}
