/*
 * Keeps the lottery's daily counters and prices the next ticket draw. The setters limit their
 * value and then save, so other code here changes the counters through them.
 */
#include "data/draws/LotteryDailyUserDataArgs.h"

#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/MathTools.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"

REGISTER_DAILY_PART(LotteryDailyUserDataArgs, 40)

void LotteryDailyUserDataArgs::OnFirstInit() {
  ResetLotteryCount();
  SetLastRecovADLotteryTime(TimeHelper::GetServerTime());
  // A new player starts with the full number of ad draws.
  SetADLotteryCount(Tuning()->ADLotteryLimit);
}

int64_t LotteryDailyUserDataArgs::GetCurLotteryNeedTicketNum() const {
  const TextList& prices = Tuning()->LotteryNeedTickets;
  // The draws made so far are the index: after 0 draws the first price applies, and once the list
  // is used up the last price stays.
  if (!prices.empty()) return ToLong(TextAtOrLast(prices, m_LotteryCount));
  Log::e("GameSettings", "LotteryNeedTickets is empty; a draw costs 1 ticket");
  return 1;
}

void LotteryDailyUserDataArgs::SetLotteryCount(int64_t count) {
  m_LotteryCount = std::max<int64_t>(count, 0);
  Save();
}

void LotteryDailyUserDataArgs::SetLastRecovADLotteryTime(int64_t time) {
  m_LastRecovADLotteryTime = std::max<int64_t>(time, 0);
  Save();
}

void LotteryDailyUserDataArgs::SetADLotteryCount(int64_t count) {
  // The limit applies when the count is set; a count already stored is not clamped on reading.
  m_ADLotteryCount = MathTools::Clamp(count, 0, Tuning()->ADLotteryLimit);
  Save();
}
