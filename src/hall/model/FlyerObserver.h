#pragma once

#include "data/observers/BaseObserver.h"

// Keeps the stock of leaflets: spends them, and below a maximum grows one back per interval, also while the game is
// closed.
class FlyerObserver : public BaseObserver {
 public:
  // Hears the seconds until the next leaflet.
  using CountDown = Action<int64_t>;

  FlyerObserver();

  int64_t maxRecoverAmount() const;
  bool CheckNeedRecoverFlyer() const { return MissingFlyers() > 0; }
  int64_t GetRecoverFlyerNeedCD() const;
  void RecoverFlyer();
  void OnViewAdAddFlyer() { RecoverFlyer(); }

  // Up to the bag's limit, which lies above the maximum. It restarts the interval.
  bool AddFlyer(int64_t amount);
  // Tells the player when there are too few.
  bool ReleaseFlyer(int64_t amount);

  void AddOnFlyerCountDown(const CountDown& callback) { onFlyerCountDown.Add(callback); }
  void RemoveOnFlyerCountDown(const CountDown& callback) { onFlyerCountDown.Remove(callback); }

  // For developers.
  bool ForceSetFlyerAmount(int64_t amount);
  void ForceChangeFlyerCD(int64_t seconds) { flyerCD = std::max<int64_t>(seconds, 1); }
  void RecoverCfgPowerCD();
  int64_t FlyerCD() const { return flyerCD; }

  int64_t releaseFlayerTime = 0;  // Server time of the last hand-out.

 private:
  void Clear() override;
  int64_t MissingFlyers() const;
  void StartRecoveryTimer();

  int64_t flyerCD = 1;
  int64_t m_DefaultMaxRecoverAmount = 0;
  Event<int64_t> onFlyerCountDown;
};
