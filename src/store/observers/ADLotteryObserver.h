#pragma once

#include "data/observers/BaseObserver.h"

// Keeps the lottery's ad draws: spends them, and below the limit gives one back per interval, also while the game is
// closed.
class ADLotteryObserver : public BaseObserver {
 public:
  // Hears the seconds until the next ad draw.
  using CountDown = Action<int64_t>;

  static Shared<ADLotteryObserver> Instance();
  ADLotteryObserver();

  bool CheckNeedRecoverADLottery() const { return MissingDraws() > 0; }
  int64_t GetRecoverADLotteryNeedCD() const;
  void RecoverADLottery();
  // Up to the limit. It restarts the interval.
  void AddADLottery(int64_t amount);
  // Tells the player when there are too few.
  bool ReleaseADLottery(int64_t amount);

  void AddOnADLotteryCountDown(const CountDown& listener) { m_OnADLotteryCountDown.Add(listener); }
  void RemoveOnADLotteryCountDown(const CountDown& listener) { m_OnADLotteryCountDown.Remove(listener); }

  // For developers.
  void ForceSetADLotteryAmount(int64_t amount);
  void ForceChangeADLotteryCD(int64_t seconds) { m_ADLotteryCD = std::max<int64_t>(seconds, 1); }
  void RecoverCfgADLotteryCD();

 private:
  void Clear() override;
  int64_t MissingDraws() const;
  void StartRecoveryTimer();

  int64_t m_ADLotteryCD = 1;
  Event<int64_t> m_OnADLotteryCountDown;
};
