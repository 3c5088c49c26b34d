#include "data/shop/StoreUserData.h"

#include "core/Collections.h"
#include "core/GetServerTime.h"
#include "core/MEventCentre.h"
#include "core/Tools.h"
#include "data/DataEvents.h"
#include "data/shop/ShopExcCfgs.h"

REGISTER_RECORD(StoreUserData, 210)

namespace {

Shared<StoreUserDataExcArgs> MakeSlot(const Shared<ItemPoolItem>& offer) {
  // An offer that costs no goods gives one exchange for free, and then DailyMax for ads.
  const int freeExchanges = offer->UseGoodsID.empty() ? 1 : 0;
  return MakeShared<StoreUserDataExcArgs>(
      StoreUserDataExcArgs{offer->FID, offer->ID, static_cast<int>(offer->DailyMax) + freeExchanges});
}

// Day numbers count as the daily stamps do: a clock from before the game renews nothing but the first lists, and a day
// comes back only from beyond a year ahead of the trusted clock (KeepTimesBehind), so that setting the clock a few days
// back and on again renews nothing twice.
constexpr int kEarliestDay = static_cast<int>(GetServerTime::kEarliestTime / kSecondsPerDay);
constexpr int kHorizonDays = 365;

bool IsOver(int day) {
  const int today = Tools::GetTotalDay(true);
  return today <= kEarliestDay ? day == 0 : today > day;
}

}  // namespace

void StoreUserData::KeepTimesBehind(int64_t) {
  const int today = Tools::GetTotalDay(true);
  for (auto [day, name] : {std::pair{&lastGenDay, "lastGenDay"}, std::pair{&lastAdsDay, "lastAdsDay"}}) {
    if (*day <= today + kHorizonDays) continue;
    // Written under a clock far ahead: today's lists and gifts stand, and they renew from tomorrow.
    LogInfo(fmt::format("StoreUserData lies ahead of the trusted clock: {} {} becomes {}", name, *day, today));
    *day = today;
    SaveData();
  }
}

bool StoreUserDataExcArgs::Remaining(int num) {
  RemainingExcCount = std::max(RemainingExcCount - num, 0);
  GameDataMgr::_StoreUserData()->SaveData();
  return true;
}

StoreUserData::Slots StoreUserData::GetStoreExcData(const std::string& type, bool isForce) {
  if (isForce || IsOver(lastGenDay)) DrawLists();
  if (type == ShopExcCfgs::kDailyList) return excDailyData;
  if (type == ShopExcCfgs::kTourGuideList) return excGTData;
  return {};
}

void StoreUserData::DrawLists() {
  excDailyData = _Select(GameDataMgr::ShopExcCfgs()->GetNewDailyCfgs(), &MakeSlot);
  excGTData = _Select(GameDataMgr::ShopExcCfgs()->GetNewTourGuidCfgs(), &MakeSlot);
  lastGenDay = Tools::GetTotalDay(true);
  SaveData();
  MEventCentre::Broadcast(MEventType::OnStoreReSetExcNoArgs);
}

bool StoreUserData::IsAdsAwardGet(const std::string& id) {
  if (IsOver(lastAdsDay)) {
    adsGetDic.clear();
    lastAdsDay = Tools::GetTotalDay(true);
    SaveData();
  }
  return _TryGetValueSafely(adsGetDic, id);
}

void StoreUserData::SetAdsAwardGet(const std::string& id) {
  adsGetDic[id] = true;
  SaveData();
}
