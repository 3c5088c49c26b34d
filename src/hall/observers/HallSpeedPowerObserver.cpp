/*
 * Stored power and the time of the last recovery live in the user data, so recovery is worked out
 * from elapsed server time and not from counted ticks. RecoverPower turns whole elapsed steps into
 * power and tells the listeners the countdown. The constructor calls it once for the time away,
 * and afterwards a one-second timer does, which Release also starts when power is missing.
 */
#include "hall/observers/HallSpeedPowerObserver.h"

#include "core/Log.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"

REGISTER_OBSERVER(HallSpeedPowerObserver, 80)

namespace {

constexpr const char* kTimer = "HallSpeedPowerObserver";

float StoredPower() { return GameDataMgr::_ViewHallUserData()->curSpeedPower(); }
float MissingPower() { return static_cast<float>(Tuning<HallTuning>()->HallSpeedMax) - StoredPower(); }

int64_t SecondsIntoRecovery() {
  return TimeHelper::GetServerTime() - GameDataMgr::_ViewHallUserData()->lastSpeedPowerTime();
}

void RestartRecovery() { GameDataMgr::_ViewHallUserData()->SetLastSpeedPowerTime(TimeHelper::GetServerTime()); }

}  // namespace

// The lower bound of 1 keeps the division and the remainder by recoveryCD from dividing by zero.
HallSpeedPowerObserver::HallSpeedPowerObserver()
    : recoveryCD(std::max<int64_t>(Tuning<HallTuning>()->HallSpeedAddIntv, 1)) {
  RecoverPower();
}

void HallSpeedPowerObserver::Clear() {
  TimerMgr::Instance()->Destroy(kTimer);
  onRecoveryCD.Clear();
}

bool HallSpeedPowerObserver::CheckNeedRecover() const { return MissingPower() > 0; }

void HallSpeedPowerObserver::RecoverPower() {
  if (!CheckNeedRecover()) return;
  const int64_t countDown = GetRecoverNeedCD();
  // Integer division counts only finished steps: 150 seconds at a recoveryCD of 60 are 2 steps, so
  // with 5 per step the gain is 10.
  const float gain = static_cast<float>(SecondsIntoRecovery() / recoveryCD * Tuning<HallTuning>()->HallSpeedPerAddNum);
  if (MissingPower() < gain) {
    TimerMgr::Instance()->Destroy(kTimer);
  } else {
    StartTimer();
  }
  if (gain > 0) Add(gain);
  onRecoveryCD.Invoke(countDown);
}

bool HallSpeedPowerObserver::Add(float amount) {
  const float cap = static_cast<float>(Tuning<HallTuning>()->HallSpeedMax);
  const float power = std::min(StoredPower() + amount, cap);
  // Nothing changes when the power is full or the amount is zero, and the recovery clock is then
  // left alone.
  if (power == StoredPower()) {
    Log::w("想要增加的加速能量为0");
    return false;
  }
  // Without the restart, the next tick would grant the same elapsed seconds again.
  RestartRecovery();
  GameDataMgr::_ViewHallUserData()->SetSpeedPower(power);
  return true;
}

bool HallSpeedPowerObserver::Release(float amount) {
  // Must be read before the payment, which changes the answer.
  const bool wasFull = !CheckNeedRecover();
  const bool canPay = amount <= StoredPower();
  if (canPay) GameDataMgr::_ViewHallUserData()->SetSpeedPower(StoredPower() - amount);
  if (CheckNeedRecover()) {
    // The clock means nothing while power is full. Without a restart, an hour spent at the cap
    // would come back as an hour's worth of steps right after the first payment. When power was
    // already missing, the clock runs on and the step in progress is kept.
    if (wasFull) RestartRecovery();
    StartTimer();
  }
  return canPay;
}

// 150 seconds into recovery with a recoveryCD of 60 leaves 60 - 30 = 30. On an exact multiple the
// result is the full 60, not 0.
int64_t HallSpeedPowerObserver::GetRecoverNeedCD() const { return recoveryCD - SecondsIntoRecovery() % recoveryCD; }

void HallSpeedPowerObserver::StartTimer() {
  // Release may come many times during one recovery, and one timer serves them all.
  if (TimerMgr::Instance()->IsRunning(kTimer)) return;
  TimerMgr::Instance()->AddTimerRepeat(kTimer, 1, Bind(this, &HallSpeedPowerObserver::RecoverPower));
}
