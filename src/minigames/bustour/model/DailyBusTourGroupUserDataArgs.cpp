/*
 * Changes today's count of free route swaps, stopping at zero, and saves after every change.
 */
#include "minigames/bustour/model/DailyBusTourGroupUserDataArgs.h"

#include "data/daily/DailyUserData.h"

REGISTER_DAILY_PART(DailyBusTourGroupUserDataArgs, 60)

void DailyBusTourGroupUserDataArgs::AddFreeChangeMapCount(int64_t count) {
  m_FreeChangeMapCount = std::max<int64_t>(m_FreeChangeMapCount + count, 0);
  Save();
}
