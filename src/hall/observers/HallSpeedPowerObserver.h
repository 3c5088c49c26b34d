#pragma once

#include "data/observers/BaseObserver.h"
#include "engine/base/Event.h"

// Spends the hall's speed power and brings it back in steps, also for the time the game was closed. One unit of power
// is one second of boost.
class HallSpeedPowerObserver : public BaseObserver {
 public:
  HallSpeedPowerObserver();

  bool CheckNeedRecover() const;
  void RecoverPower();
  // Up to the cap; false when it is full.
  bool Add(float amount);
  // False, spending nothing, when less than that is left.
  bool Release(float amount);

  // Seconds until the next step. The listeners get them once a second while power comes back.
  int64_t GetRecoverNeedCD() const;
  void AddOnCountDown(const Action<int64_t>& listener) { onRecoveryCD.Add(listener); }
  void RemoveOnCountDown(const Action<int64_t>& listener) { onRecoveryCD.Remove(listener); }

 private:
  void Clear() override;
  void StartTimer();

  int64_t recoveryCD;
  Event<int64_t> onRecoveryCD;
};
