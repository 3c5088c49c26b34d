#include "progression/observers/OnlineObserver.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/MathTools.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/goods/Purse.h"
#include "data/observers/GameObserverMgr.h"
#include "data/player/TempUserData.h"
#include "engine/base/Strings.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/HallTuning.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "progression/model/OnlineTime.h"
#include "progression/model/PlayTime.h"
#include "progression/model/ProgressionTuning.h"
#include "store/model/AdsPlayMgr.h"
#include "ui/GameRun.h"
#include "worldmap/model/RouteUserData.h"

REGISTER_OBSERVER(OnlineObserver, 190)

namespace {

constexpr const char* kLastOnlineKey = "LastOnlineTimeKey";
constexpr const char* kTimerKey = "LastOnlineTimeTimerKey";
constexpr int kTickSeconds = 5;
// Of the customers who came meanwhile; the others queue in the street.
constexpr int kCustomersInHall = 3;

Shared<TempUserData> RecordOrError() {
  const auto record = GameDataMgr::_TempUserData();
  if (!record) Log::e("请先完成用户数据初始化");
  return record;
}

}  // namespace

OnlineObserver::OnlineObserver() {
  MEventCentre::AddListener(MEventType::OnComeBackInGame_NoArgs, Bind(this, &OnlineObserver::OnComeBackInGame_NoArgs));
}

void OnlineObserver::Start() {
  ReStartRecord();
  CaluteOfflineInBusCus();
  CaluteOfflineExplorePower();
}

void OnlineObserver::Clear() { TimerMgr::Instance()->Destroy(kTimerKey); }

int64_t OnlineObserver::lastOnlineTime() const {
  const auto record = RecordOrError();
  if (!record) return 0;
  if (record->GetLong(kLastOnlineKey) == 0) record->Set(kLastOnlineKey, TimeHelper::GetServerTime());
  return record->GetLong(kLastOnlineKey);
}

int64_t OnlineObserver::gameTotalTime() const { return PlayTime::TotalSeconds(); }

// A start counts the time away up to now: leaving again before the next tick notes a time must not count it twice.
int64_t OnlineObserver::CountedUntil() const { return std::max(lastOnlineTime(), m_StartedAt); }

void OnlineObserver::ReStartRecord() {
  lastOfflineTime = CountedUntil();
  m_StartedAt = TimeHelper::GetServerTime();
  if (TimerMgr::Instance()->IsRunning(kTimerKey)) return;
  TimerMgr::Instance()->AddTimerRepeat(kTimerKey, kTickSeconds, Bind(this, &OnlineObserver::RecordTick));
}

void OnlineObserver::RecordTick() {
  GameDataMgr::_TempUserData()->Set(kLastOnlineKey, TimeHelper::GetServerTime());
  GameDataMgr::_TempUserData()->Set(PlayTime::kTotalKey, gameTotalTime() + kTickSeconds);
}

int64_t OnlineObserver::SecondsAway() const { return TimeHelper::GetServerTime() - lastOfflineTime; }

float OnlineObserver::IntervalsAway(float interval) const {
  return interval > 0 ? static_cast<float>(SecondsAway()) / interval : 0;
}

void OnlineObserver::CaluteOfflineInBusCus() {
  const auto interval = static_cast<float>(ParseNumber(Tuning<ProgressionTuning>()->OfflineInBusCusIntv).value_or(0));
  const int64_t gathered =
      MathTools::Clamp(FloorToLong(IntervalsAway(interval)), 0, Tuning<ProgressionTuning>()->OfflineInBusCusLimit);
  GameDataMgr::_BusTourGroupUserData()->AddInBusCusNum(gathered);
}

void OnlineObserver::CaluteOfflineExplorePower() {
  const int64_t regained =
      FloorToLong(IntervalsAway(static_cast<float>(Tuning<ProgressionTuning>()->OfflineRecvExplorePowerIntv)));
  if (regained < 1) return;
  const auto routes = GameDataMgr::_RouteUserData();
  if (!routes) return Log::w("添加探索体力时,路线用户数据为空");
  const auto power = Bag::ExplorePower();
  if (!power) return Log::w("添加探索体力时,探索体力用户数据为空");
  const int64_t room = routes->GetCurExplorePowerActualLimit() - power->Count();
  if (room > 0) Purse::Grant(GoodsID::ID_ExplorePower, std::min(room, regained));
}

void OnlineObserver::CaluteOfflineSignCus() {
  if (IsCleared()) return;
  const int64_t came =
      CeilToLong(IntervalsAway(static_cast<float>(Tuning<ProgressionTuning>()->OfflineNatuCusSignIntv)));
  const int64_t places = Tuning<HallTuning>()->CusTotalLimit + GameDataMgr::_AffectUserData()->addOutsideQueueLimit();
  const int64_t limit =
      CeilToLong(static_cast<float>(Tuning<ProgressionTuning>()->OfflineNatuCusSignLimitQPCT * places) / 100);
  for (int64_t i = 0; i < std::min(came, limit); ++i) {
    const auto customer = GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCusByRelationLv();
    if (!customer) continue;
    if (i < kCustomersInHall) {
      GameFactoryMgr::CustomerFactory->SpawnTravelCus_Hall(customer->ID);
    } else {
      GameFactoryMgr::CustomerFactory->SpawnTravelCus_Main(customer->ID);
    }
  }
}

void OnlineObserver::OnComeBackInGame_NoArgs() {
  // The pause was the ad's, or too short for the game to start again: what came meanwhile is granted now.
  const int64_t away = TimeHelper::GetServerTime() - CountedUntil();
  if (AdsPlayMgr::Reward()->isInAd || away < Tuning<ProgressionTuning>()->KeepBackGroundRestart) return Start();
  // After a long absence the game starts again, and its start grants what came meanwhile, as a launch does; granted
  // here too, it would come twice. Until then the last time noted before the absence stands.
  Clear();
  Log::i(MString::Format("后台时长超过{0}s,重启", Tuning<ProgressionTuning>()->KeepBackGroundRestart));
  GameRun::ReStart();
}

namespace {
// The other features read when the game last ran through the observer's service; the present while it does not run.
int64_t LastOfflineTimeNow() {
  const auto online = GameObserverMgr::Instance()->Get<OnlineObserver>();
  return online ? online->LastOfflineTime() : TimeHelper::GetServerTime();
}
const bool kOnlineTimeFilled = (OnlineTime::lastOfflineTime = &LastOfflineTimeNow, true);
}  // namespace
