/*
 * Gives ad draws back by the clock. The draw count and the time of the last recovery live in the
 * daily record, and RecoverADLottery works out from them how many whole intervals have passed. It
 * runs once on construction and then each second by a repeating timer, adds the draws that are due
 * and tells the listeners the seconds left. ReleaseADLottery spends draws and starts the timer
 * again when some are missing.
 */
#include "store/observers/ADLotteryObserver.h"

#include "core/MathTools.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/draws/LotteryDailyUserDataArgs.h"
#include "data/observers/GameObserverMgr.h"
#include "ui/UIMgr.h"

REGISTER_OBSERVER(ADLotteryObserver, 130)

namespace {

constexpr char m_ADLotteryRecoveryTimerKey[] = "ADLotteryObserver";

Shared<LotteryDailyUserDataArgs> Record() { return GameDataMgr::_DailyUserData()->Get<LotteryDailyUserDataArgs>(); }
void RestartInterval() { Record()->SetLastRecovADLotteryTime(TimeHelper::GetServerTime()); }

// A server time earlier than the stored one counts as no time passed.
int64_t SecondsSinceRecovery() {
  return std::max<int64_t>(TimeHelper::GetServerTime() - Record()->lastRecovADLotteryTime(), 0);
}

}  // namespace

Shared<ADLotteryObserver> ADLotteryObserver::Instance() {
  return GameObserverMgr::Instance()->Get<ADLotteryObserver>();
}

ADLotteryObserver::ADLotteryObserver() {
  // The interval must be set first: with its initial value of 1, every second since the last
  // recovery would count as a draw.
  RecoverCfgADLotteryCD();
  RecoverADLottery();
}

void ADLotteryObserver::Clear() {
  TimerMgr::Instance()->Destroy(m_ADLotteryRecoveryTimerKey);
  m_OnADLotteryCountDown.Clear();
}

// Negative when the count stands above the limit, which counts as nothing missing.
int64_t ADLotteryObserver::MissingDraws() const { return Tuning()->ADLotteryLimit - Record()->adLotteryCount(); }

int64_t ADLotteryObserver::GetRecoverADLotteryNeedCD() const {
  // With an interval of 300 and 720 seconds passed, 720 % 300 is 120, so 180 are left. The
  // interval is at least 1, so the division cannot be by zero.
  return m_ADLotteryCD - SecondsSinceRecovery() % m_ADLotteryCD;
}

void ADLotteryObserver::RecoverADLottery() {
  if (!CheckNeedRecoverADLottery()) return;
  // Read before AddADLottery, which may restart the interval and so change the answer.
  const int64_t secondsLeft = GetRecoverADLotteryNeedCD();
  const int64_t due = FloorToLong(static_cast<float>(SecondsSinceRecovery()) / static_cast<float>(m_ADLotteryCD));
  if (due > MissingDraws()) {
    TimerMgr::Instance()->Destroy(m_ADLotteryRecoveryTimerKey);
  } else {
    StartRecoveryTimer();
  }
  AddADLottery(due);
  m_OnADLotteryCountDown.Invoke(secondsLeft);
}

void ADLotteryObserver::StartRecoveryTimer() {
  if (TimerMgr::Instance()->IsRunning(m_ADLotteryRecoveryTimerKey)) return;
  TimerMgr::Instance()->AddTimerRepeat(m_ADLotteryRecoveryTimerKey, 1,
                                       Bind(this, &ADLotteryObserver::RecoverADLottery));
}

void ADLotteryObserver::AddADLottery(int64_t amount) {
  // Zero must change nothing: setting the amount restarts the interval, and doing so at every tick
  // would keep the next draw from ever coming.
  if (amount > 0) ForceSetADLotteryAmount(Record()->adLotteryCount() + amount);
}

bool ADLotteryObserver::ReleaseADLottery(int64_t amount) {
  // Noted before the spending. Only the step from full to missing starts a new interval; with
  // draws already missing, the time waited so far is kept.
  const bool wasFull = !CheckNeedRecoverADLottery();
  const bool hasEnough = Record()->adLotteryCount() >= amount;
  if (hasEnough) {
    Record()->SetADLotteryCount(Record()->adLotteryCount() - amount);
  } else {
    UIMgr::ShowMessageCenter("Pop_Lottery_1011");
  }
  if (CheckNeedRecoverADLottery()) {
    if (wasFull) RestartInterval();
    StartRecoveryTimer();
  }
  return hasEnough;
}

void ADLotteryObserver::ForceSetADLotteryAmount(int64_t amount) {
  Record()->SetADLotteryCount(amount);
  RestartInterval();
}

void ADLotteryObserver::RecoverCfgADLotteryCD() { ForceChangeADLotteryCD(Tuning()->ADLotteryRecovIntv); }
