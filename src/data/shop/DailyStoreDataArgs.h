#pragma once

#include "data/daily/BaseDailyUserDatas.h"

// Renews the store's exchange lists at midnight.
class DailyStoreDataArgs : public BaseDailyUserDatas {
 public:
  void OnFirstInit() override { GenNewData(); }
  void OnPassDay() override { GenNewData(); }
  void GenNewData();
};
