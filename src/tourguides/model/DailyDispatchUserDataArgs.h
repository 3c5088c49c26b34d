#pragma once

#include "data/daily/BaseDailyUserDatas.h"

// How often an ad has brought a new tour group today.
class DailyDispatchUserDataArgs : public BaseDailyUserDatas {
 public:
  void OnFirstInit() override { ReSetADRefreshCount(); }
  void OnPassDay() override { ReSetADRefreshCount(); }

  void ReSetADRefreshCount();
  void AddADRefreshCount(int64_t count);
  int GetRemainADRefreshCount() const;

 private:
  int64_t m_ADRefreshCount = 0;
  DERIVED_FIELDS(BaseDailyUserDatas, m_ADRefreshCount)
};
