/*
 * Refills the player's flyers over time up to a limit, and handles their spending. The time of the
 * last recovery is stored, so a later call can work out how many whole intervals have passed. A
 * repeating timer calls RecoverFlyer while flyers are missing, and game start or a changed limit
 * calls it too. A grant restarts the interval, and so does spending from a full stock.
 */
#include "hall/model/FlyerObserver.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/MathTools.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "data/observers/GameObserverMgr.h"
#include "data/player/TempUserData.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallTuning.h"
#include "progression/model/ActionCondDataHelper.h"
#include "ui/UIMgr.h"

REGISTER_OBSERVER(FlyerObserver, 70)

namespace {

constexpr char flyerRecoveryTimerKey[] = "FlyerObserver";
constexpr char flyerLastRecoveryTimeKey[] = "LastFlyerRecoverTime";

std::optional<int64_t> HeldFlyers() {
  InBagItemUserData::Entry entry;
  if (GameDataMgr::_InBagItemUserData()->Find(GoodsID::ID_Leaflet, entry)) return entry->amount();
  Log::e("传单用户数据为空");
  return std::nullopt;
}

int64_t SecondsSinceRecovery() {
  return TimeHelper::GetServerTime() - GameDataMgr::_TempUserData()->GetLong(flyerLastRecoveryTimeKey);
}

void RestartInterval() { GameDataMgr::_TempUserData()->Set(flyerLastRecoveryTimeKey, TimeHelper::GetServerTime()); }

}  // namespace

FlyerObserver::FlyerObserver() {
  for (const EventOf<>& event : {MEventType::OnRecoverFlyerLimitChanged_NoArgs, MEventType::OnGameInited_NoArgs}) {
    MEventCentre::AddListener(this, event, Bind(this, &FlyerObserver::RecoverFlyer));
  }
  RecoverCfgPowerCD();
  if (const auto row = GameDataMgr::InBagItemCfgs()->GetDataById(GoodsID::ID_Leaflet)) {
    m_DefaultMaxRecoverAmount = row->MaxNumber;
  }
}

void FlyerObserver::Clear() {
  // The timer's callback is bound to this observer, so the timer must not outlive it.
  TimerMgr::Instance()->Destroy(flyerRecoveryTimerKey);
  onFlyerCountDown.Clear();
}

int64_t FlyerObserver::maxRecoverAmount() const {
  return m_DefaultMaxRecoverAmount + GameDataMgr::_AffectUserData()->addLeafletLimit();
}

int64_t FlyerObserver::MissingFlyers() const {
  const std::optional<int64_t> held = HeldFlyers();
  return held ? std::max<int64_t>(maxRecoverAmount() - *held, 0) : 0;
}

// With an interval of 60 and 130 seconds passed, 50 are left; exactly on a multiple, a full 60
// are.
int64_t FlyerObserver::GetRecoverFlyerNeedCD() const { return flyerCD - SecondsSinceRecovery() % flyerCD; }

void FlyerObserver::RecoverFlyer() {
  const int64_t missing = MissingFlyers();
  if (missing == 0) return;
  const int64_t secondsLeft = GetRecoverFlyerNeedCD();
  // With an interval of 60, 130 seconds make 2 flyers. If 3 are missing, both are added and the
  // timer runs on; if 1 is missing, only that one is added and the timer stops.
  const int64_t grown = FloorToLong(static_cast<float>(SecondsSinceRecovery()) / static_cast<float>(flyerCD));
  if (grown > missing) {
    TimerMgr::Instance()->Destroy(flyerRecoveryTimerKey);
  } else {
    StartRecoveryTimer();
  }
  if (grown > 0) AddFlyer(std::min(grown, missing));
  onFlyerCountDown.Invoke(secondsLeft);
}

void FlyerObserver::StartRecoveryTimer() {
  if (TimerMgr::Instance()->IsRunning(flyerRecoveryTimerKey)) return;
  TimerMgr::Instance()->AddTimerRepeat(flyerRecoveryTimerKey, 1, Bind(this, &FlyerObserver::RecoverFlyer));
}

bool FlyerObserver::AddFlyer(int64_t amount) {
  const std::optional<int64_t> held = HeldFlyers();
  if (!held) return false;
  // The bag's total maximum bounds a grant, not the recovery limit: with 98 held of 100, a request
  // for 5 grants 2.
  amount = std::min(amount, GameDataMgr::InBagItemCfgs()->GetTotalMaxAmount(GoodsID::ID_Leaflet) - *held);
  if (amount <= 0) {
    Log::w("想要增加的传单为0");
    return false;
  }
  if (!Purse::Grant(GoodsID::ID_Leaflet, amount)) return false;
  RestartInterval();
  return true;
}

bool FlyerObserver::ReleaseFlyer(int64_t amount) {
  // Read before paying. While the stock is full the stored time grows old, so without the restart
  // below the player would get flyers at once for the time spent full.
  const bool wasFull = !CheckNeedRecoverFlyer();
  const bool hasEnough = HeldFlyers().value_or(0) >= amount;
  if (hasEnough) ActionCondDataHelper::totalDistributFlyerCount.Add(static_cast<int>(amount));
  const bool isPaid = hasEnough && Purse::Pay(GoodsID::ID_Leaflet, amount).paid;
  if (isPaid) {
    releaseFlayerTime = TimeHelper::GetServerTime();
  } else {
    UIMgr::ShowMessageCenter("Tip_FlyerNotEnough_1001");
  }
  if (CheckNeedRecoverFlyer()) {
    if (wasFull) RestartInterval();
    StartRecoveryTimer();
  }
  return isPaid;
}

bool FlyerObserver::ForceSetFlyerAmount(int64_t amount) {
  // Setting an amount starts a fresh interval, whatever the purse answers.
  RestartInterval();
  return Purse::SetAmount(GoodsID::ID_Leaflet, amount);
}

void FlyerObserver::RecoverCfgPowerCD() { ForceChangeFlyerCD(Tuning<HallTuning>()->AddFlyerIntv); }
