#pragma once

#include "data/BaseUserData.h"
#include "data/daily/BaseDailyUserDatas.h"

// The station lottery's counters. Only the ticket draws start afresh each day; ad draws recover with time.
class LotteryDailyUserDataArgs : public BaseDailyUserDatas {
 public:
  void OnFirstInit() override;
  void OnPassDay() override { ResetLotteryCount(); }
  void KeepTimesBehind(BaseUserData& record, int64_t now) override {
    record.KeepBehind(m_LastRecovADLotteryTime, now, 0, "_LotteryDailyUserDataArgs.m_LastRecovADLotteryTime");
  }

  int64_t lotteryCount() const { return m_LotteryCount; }
  int64_t lastRecovADLotteryTime() const { return m_LastRecovADLotteryTime; }
  int64_t adLotteryCount() const { return m_ADLotteryCount; }
  // The price of the next ticket draw, which follows the number made today.
  int64_t GetCurLotteryNeedTicketNum() const;

  // None goes below 0, nor the ad draws above ADLotteryLimit.
  void SetLotteryCount(int64_t count);
  void SetLastRecovADLotteryTime(int64_t time);
  void SetADLotteryCount(int64_t count);
  void ResetLotteryCount() { SetLotteryCount(0); }

 private:
  int64_t m_LotteryCount = 0;
  int64_t m_LastRecovADLotteryTime = 0;
  int64_t m_ADLotteryCount = 0;
  DERIVED_FIELDS(BaseDailyUserDatas, m_LotteryCount, m_LastRecovADLotteryTime, m_ADLotteryCount)
};
