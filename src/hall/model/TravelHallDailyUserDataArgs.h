#pragma once

#include "data/daily/BaseDailyUserDatas.h"

// The hall's double-income time, and how many more times an ad may grant it today.
class TravelHallDailyUserDataArgs : public BaseDailyUserDatas {
 public:
  void OnFirstInit() override { ResetADDoubleGiftTime(); }
  void OnPassDay() override { ResetADDoubleGiftTime(); }
  // The double income ends at most the storage time after it was granted.
  void KeepTimesBehind(BaseUserData& record, int64_t now) override;

  int64_t RemainADDoubleGiftTime() const { return remainADDoubleGiftTime; }
  void ResetADDoubleGiftTime();
  void ReleaseDoubleTime(int64_t amount);

  int64_t ADDoubleGiftEndTime() const { return adDoubleGiftEndTime; }
  bool CheckIsInDoubleTime() const;
  int64_t GetDoubleKeepTimeRemainTime() const;
  // Grants add up, but never reach further ahead than the storage time.
  void AddDoubleGiftKeepTime(int64_t keepTime);
  void SetADDoubleGiftEndTime(int64_t time);
  void ClearDoubleKeepTime();

 private:
  int64_t remainADDoubleGiftTime = 0;
  int64_t adDoubleGiftEndTime = 0;
  DERIVED_FIELDS(BaseDailyUserDatas, remainADDoubleGiftTime, adDoubleGiftEndTime)
};
