/*
 * Keeps the hall's online earnings, speed power and garbage count. Online earnings are a sum put
 * aside plus the time since the later of two stamps, multiplied by the current rate.
 * OnlineOrderToStore moves the earnings into that sum, and GetNowOnlineOrder pays them out and
 * starts again from zero. The shop times are the effect values shortened by a percentage.
 */
#include "hall/model/ViewHallUserData.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/goods/AwardTip.h"
#include "data/goods/Purse.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallSysIDs.h"
#include "hall/model/HallTuning.h"
#include "progression/model/ActionCondDataHelper.h"
#include "tutorials/model/GuideUserData.h"

REGISTER_RECORD(ViewHallUserData, 80)

namespace {

constexpr float kSecondsPerMinute = 60;

// 10 seconds reduced by 20 percent give 8.
float Reduced(float seconds, int64_t percent) { return seconds + seconds * (static_cast<float>(percent) / -100.0f); }

}  // namespace

void ViewHallUserData::OnLoadFailAndNew() {
  m_CurSpeedPower = static_cast<float>(Tuning<HallTuning>()->HallSpeedMax);
  // This call also saves the record, and with it the speed power set just above.
  SetLastSpeedPowerTime(0);
}

// Each piece becomes a node.
void ViewHallUserData::AfterLoaded() { m_GarbageNum = std::min(m_GarbageNum, Tuning<HallTuning>()->GarbageLimit); }

void ViewHallUserData::KeepTimesBehind(int64_t now) {
  // These stamps mark past moments, so the allowance is 0: none may lie ahead of now.
  KeepBehind(m_StoreOnlineOrderTimeStamps, now, 0, "m_StoreOnlineOrderTimeStamps");
  KeepBehind(m_LastGetOnlineOrderTimeStamps, now, 0, "m_LastGetOnlineOrderTimeStamps");
  KeepBehind(m_LastSpeedPowerTime, now, 0, "m_LastSpeedPowerTime");
  KeepBehind(m_LastSpawnGarbageTime, now, 0, "m_LastSpawnGarbageTime");
}

int64_t ViewHallUserData::GetLastGetOnlineOrderTimeStamps() {
  // A stamp of 0 means that the clock has not started. It stays 0 while there is no rate, so the
  // time before the first rate earns nothing.
  if (m_LastGetOnlineOrderTimeStamps == 0 && GameDataMgr::_AffectUserData()->perMinOnlineOrder() != 0) {
    m_LastGetOnlineOrderTimeStamps = TimeHelper::GetServerTime();
    SaveData();
  }
  return m_LastGetOnlineOrderTimeStamps;
}

int64_t ViewHallUserData::GetOnlineOrderPassTime() {
  return std::max<int64_t>(0, TimeHelper::GetServerTime() - GetLastGetOnlineOrderTimeStamps());
}

int64_t ViewHallUserData::CalculateNowOnlineOrderAmount() {
  bool isFull = false;
  return CalculateNowOnlineOrderAmount(isFull);
}

int64_t ViewHallUserData::CalculateNowOnlineOrderAmount(bool& isFull) {
  const auto effects = GameDataMgr::_AffectUserData();
  // The stored sum already covers the time up to its stamp, so counting from the earlier one would
  // pay that time twice.
  const int64_t since = std::max(GetLastGetOnlineOrderTimeStamps(), m_StoreOnlineOrderTimeStamps);
  // A clock that was set back earns nothing. A negative amount would be paid out, since the bag ignores the sign.
  const int64_t seconds = std::max<int64_t>(0, TimeHelper::GetServerTime() - since);
  const float perSecond = static_cast<float>(effects->perMinOnlineOrder()) / kSecondsPerMinute;
  // At 30 a minute, 90 seconds and 10 stored give 0.5 * 90 + 10 = 55. A limit of 50 cuts this to
  // 50 and reports full; exactly 50 is not yet full.
  const float amount = perSecond * static_cast<float>(seconds) + static_cast<float>(m_StoreOnlineOrder);
  isFull = amount > static_cast<float>(effects->onlineOrderLimit());
  return isFull ? effects->onlineOrderLimit() : static_cast<int64_t>(amount);
}

void ViewHallUserData::OnlineOrderToStore() {
  if (!GameDataMgr::_GuideUserData()->model()->IsGuideComplete(EnumName(GuideGroupType::Guide01))) return;
  // The amount must be worked out before the stamp moves to now, or the elapsed time would be
  // lost.
  m_StoreOnlineOrder = CalculateNowOnlineOrderAmount();
  m_StoreOnlineOrderTimeStamps = TimeHelper::GetServerTime();
  SaveData();
}

bool ViewHallUserData::GetNowOnlineOrder(int64_t& getNum, bool isDouble) {
  getNum = 0;
  // Doubling comes after the limit, so a full 50 pays 100.
  const int64_t amount = CalculateNowOnlineOrderAmount() * (isDouble ? 2 : 1);
  if (!Purse::Grant(GoodsID::ID_Money, amount)) return false;

  // Resetting only after the grant keeps the earnings when the bag refuses. With the store stamp
  // at 0, the collection stamp decides where counting resumes.
  m_StoreOnlineOrder = 0;
  m_StoreOnlineOrderTimeStamps = 0;
  m_LastGetOnlineOrderTimeStamps = TimeHelper::GetServerTime();
  SaveData();
  ShowAwardTip({GoodsItem(GoodsID::ID_Money, amount)});

  getNum = amount;
  ActionCondDataHelper::totalTakeNetMoney.Add(amount);
  MEventCentre::Broadcast(MEventType::OnClaimOnlineOrderArgs, OnCommonStringArgs{std::to_string(amount)});
  return true;
}

void ViewHallUserData::SetSpeedPower(float power) {
  m_CurSpeedPower = std::max(power, 0.0f);
  SaveData();
  MEventCentre::Broadcast(MEventType::OnHallSpeedPowerChange_NoArgs);
}

void ViewHallUserData::SetLastSpeedPowerTime(int64_t time) {
  // A time ahead of the server clock is cut to now.
  m_LastSpeedPowerTime = std::min(time, TimeHelper::GetServerTime());
  SaveData();
}

void ViewHallUserData::AddGarbage(int64_t num) {
  if (!SystemUnlockHelper::CheckIsUnlock(SysID::SpawnGarbage, false)) {
    Log::i("垃圾生成系统未解锁,生成垃圾失败");
    return;
  }
  const int64_t room = Tuning<HallTuning>()->GarbageLimit - m_GarbageNum;
  if (room <= 0) return;

  // With a limit of 20 and 18 lying there, a request for 5 adds 2, and the event reports those 2.
  num = std::min(num, room);
  m_GarbageNum += num;
  m_LastSpawnGarbageTime = TimeHelper::GetServerTime();
  SaveData();
  MEventCentre::Broadcast(MEventType::OnGarbageAddArgs, OnCommonStringArgs{std::to_string(num)});
}

void ViewHallUserData::CleanGarbage(int num) {
  // Cleaning more than there is leaves 0.
  m_GarbageNum = std::max<int64_t>(0, m_GarbageNum - num);
  SaveData();
}

float ViewHallUserData::GetConsumDrinkDur() const {
  const auto effects = GameDataMgr::_AffectUserData();
  return Reduced(effects->consumDrinkDur(), effects->subConsumDrinkDurPCT());
}

float ViewHallUserData::GetConsumFoodDur() const {
  const auto effects = GameDataMgr::_AffectUserData();
  return Reduced(effects->consumFoodDur(), effects->subConsumFoodDurPCT());
}

float ViewHallUserData::GetConsumEquipDur() const {
  const auto effects = GameDataMgr::_AffectUserData();
  return Reduced(effects->consumEquipDur(), effects->subConsumEquipDurPCT());
}
