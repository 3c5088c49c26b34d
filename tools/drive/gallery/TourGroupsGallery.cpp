// Tour groups: the mission list, collecting, sending a guide, ending a busy guide's wait, and the groups on the map.

#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/gallery/Gallery.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/screens/Pop_ADSpeedTGTime.h"

namespace {

constexpr char kStore[] = "TAStore_1001";
constexpr char kGuide[] = "TG1001";

Shared<DailyTGroupUserDataArgs> Missions() { return GameDataMgr::_TGroupDispatchUserData(); }

void RecruitGuides() {
  const auto guides = GameDataMgr::_TGUserData();
  guides->SetTGLv(kGuide, 4);
  guides->SetTGLv("TG3002", 2);
  guides->SetTGLv("TG2003", 1);
  GameDataMgr::_InBagItemUserData()->ForceSetItemAmount(GoodsID::ID_Diamond, 500);
}

Shared<TGroupUserDataArgs> Offer(const std::string& rarity, const std::string& store = kStore) {
  Missions()->GenTGroupMissionQuality(rarity, store);
  return Missions()->GetDataByTAStoreID(store, ETGroupStatus::Waiting);
}

// A group out with the first guide, a quarter of the way through.
Shared<TGroupUserDataArgs> OnTour() {
  RecruitGuides();
  const auto mission = Offer("TourGroupRarity_1003");
  mission->DispatchTG(kGuide);
  mission->SetEndTime(TimeHelper::GetServerTime() + mission->totalDur() * 3 / 4);
  return mission;
}

const GalleryEntry kSpeedUpTour("Pop_ADSpeedTGTime", [](Driver& driver) {
  OnTour();
  Pop_ADSpeedTGTime::Open({GameDataMgr::_TGUserData()->GetTGUserData(kGuide)});
  driver.Wait(1);
});

const GalleryEntry kSpeedUpRest("Pop_ADSpeedTGTime.Rest", [](Driver& driver) {
  RecruitGuides();
  const auto guide = GameDataMgr::_TGUserData()->GetTGUserData("TG3002");
  guide->SetExploreCDTotalDur(1200);
  guide->SetExploreCDEndTime(TimeHelper::GetServerTime() + 500);
  Pop_ADSpeedTGTime::Open({guide});
  driver.Wait(1);
});

}  // namespace
