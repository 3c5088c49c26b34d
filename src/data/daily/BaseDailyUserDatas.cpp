#include "data/daily/BaseDailyUserDatas.h"

#include "core/GetServerTime.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/daily/DailyUserData.h"

namespace {

// A stamp from before the game existed is not a real one, and is left alone; none is ever written.
constexpr int64_t kEarliestStamp = GetServerTime::kEarliestTime;
// How far beyond the coming midnight a stamp may lie before it is taken for one written under a clock far ahead. A
// clock set back a few days keeps the stamp, so that setting it on again turns no day twice.
constexpr int64_t kHorizonSeconds = 365 * kSecondsPerDay;
constexpr float kCheckIntervalSeconds = 1;

}  // namespace

int64_t BaseDailyUserDatas::GetNextDayStamp() const { return Tools::GetNow24TimeStamp(true); }

void BaseDailyUserDatas::Save() { GameDataMgr::_DailyUserData()->SaveData(); }

void BaseDailyUserDatas::InitCheckPassDayAfterGameReady() {
  if (std::exchange(m_SyncedFlag, true)) return;
  if (m_NextDayStamp == 0) {
    Log::i(ReadableTypeName(typeid(*this)) + " 第一次初始化");
    // Under a clock from before the game the first day ends at the first check on a clock past it.
    m_NextDayStamp = std::max(GetNextDayStamp(), kEarliestStamp + 1);
    OnFirstInit();
    Save();
  }
  CheckPassDay();
  TimerMgr::Instance()->AddTimerRepeat(HashText() + "dailyMissionCheckPassDay", kCheckIntervalSeconds,
                                       Bind(this, &BaseDailyUserDatas::CheckPassDay));
}

void BaseDailyUserDatas::CheckPassDay() {
  if (!GetServerTime::IsGetServerTime) return;
  const int64_t now = TimeHelper::GetServerTime();
  const int64_t next = GetNextDayStamp();
  // Agreeing sources that read a clock from before the game turn no day.
  if (next <= kEarliestStamp) return;
  if (m_NextDayStamp > next + kHorizonSeconds) {
    // Far beyond the coming midnight of a trusted clock: written under a clock far ahead. Today's counters stand, and
    // the days turn again from tonight.
    Log::w(
        fmt::format("{} 下一天时间戳 {} 超出可信时钟, 改为 {}", ReadableTypeName(typeid(*this)), m_NextDayStamp, next));
    m_NextDayStamp = next;
    Save();
    return;
  }
  if (m_NextDayStamp >= now || m_NextDayStamp <= kEarliestStamp) return;

  if (next <= m_NextDayStamp) {
    Log::w(fmt::format("当前'下一天时间戳 {}' 小于等于本地储存的'下一天时间戳 {}'", next, m_NextDayStamp));
    return;
  }
  const int64_t previous = std::exchange(m_NextDayStamp, next);
  OnPassDay();
  Save();
  Log::i(fmt::format("{} 到达下一天：之前时间戳= {}, 下一天时间戳={} , 当前时间戳= {}", ReadableTypeName(typeid(*this)),
                     previous, next, now));
}
