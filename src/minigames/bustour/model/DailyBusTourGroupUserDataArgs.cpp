#include "minigames/bustour/model/DailyBusTourGroupUserDataArgs.h"

void DailyBusTourGroupUserDataArgs::AddFreeChangeMapCount(int64_t count) {
  m_FreeChangeMapCount = std::max<int64_t>(m_FreeChangeMapCount + count, 0);
  Save();
}
