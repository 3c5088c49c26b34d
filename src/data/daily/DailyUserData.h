#pragma once

#include "data/BaseUserData.h"

class DailyBusTourGroupUserDataArgs;
class DailyDispatchUserDataArgs;
class DailyMissionUserDataArgs;
class DailySpCusUserDataArgs;
class DailyStoreDataArgs;
class LotteryDailyUserDataArgs;
class SpecialMissionDailyUserDataArgs;
class TravelHallDailyUserDataArgs;

// Everything that starts afresh each day, one sub-record per feature. The days are checked in this order.
class DailyUserData : public BaseUserData {
 public:
  DailyUserData();

  void AfterLoaded() override;
  void AfterAllLoaded() override { CheckPassDayAfterGameReady(); }
  void Init() { CheckPassDayAfterGameReady(); }
  void CheckPassDayAfterGameReady();

  Shared<DailyMissionUserDataArgs> _DailyMissionUserDataArgs;
  Shared<TravelHallDailyUserDataArgs> _TravelHallDailyUserDataArgs;
  Shared<SpecialMissionDailyUserDataArgs> _SpecialMissionDailyUserDataArgs;
  Shared<LotteryDailyUserDataArgs> _LotteryDailyUserDataArgs;
  Shared<DailySpCusUserDataArgs> _DailySpCusUserDataArgs;
  Shared<DailyBusTourGroupUserDataArgs> _DailyBusTourGroupUserDataArgs;
  Shared<DailyStoreDataArgs> _DailyStoreDataArgs;
  Shared<DailyDispatchUserDataArgs> _DailyDispatchUserDataArgs;
  DERIVED_FIELDS(BaseUserData, _DailyMissionUserDataArgs, _TravelHallDailyUserDataArgs,
                 _SpecialMissionDailyUserDataArgs, _LotteryDailyUserDataArgs, _DailySpCusUserDataArgs,
                 _DailyBusTourGroupUserDataArgs, _DailyStoreDataArgs, _DailyDispatchUserDataArgs)

 private:
  void ForEachPart(auto visit);
  void CreateMissingParts();
};

DECLARE_RECORD(DailyUserData)
