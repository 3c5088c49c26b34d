/*
 * Keeps a count for one day, set back to zero on first init and on each new day. Both resets go
 * through AddFreeChangeMapCount, so they save too.
 */
#pragma once

#include "data/daily/BaseDailyUserDatas.h"

// How often the route puzzle was swapped for free today.
class DailyBusTourGroupUserDataArgs : public BaseDailyUserDatas {
 public:
  void OnFirstInit() override { ResetFreeChangeMapCount(); }
  void OnPassDay() override { ResetFreeChangeMapCount(); }

  int64_t freeChangeMapCount() const { return m_FreeChangeMapCount; }
  void AddFreeChangeMapCount(int64_t count);
  void ResetFreeChangeMapCount() { AddFreeChangeMapCount(-m_FreeChangeMapCount); }

 private:
  int64_t m_FreeChangeMapCount = 0;
  DERIVED_FIELDS(BaseDailyUserDatas, m_FreeChangeMapCount)
};
