// Tour groups: the mission list, collecting, sending a guide, ending a busy guide's wait, and the groups on the map.

#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "drive/gallery/Gallery.h"
#include "hall/model/AffectUserData.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/screens/Pop_ADSpeedTGTime.h"
#include "tourguides/screens/Pop_TGroupList.h"
#include "tourguides/screens/Pop_TGroupTGDispatch.h"
#include "ui/screens/OpenData.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"

namespace {

// Stages tour groups in their different states and opens the list, the dispatch and speed-up
// popups, or the world map on them. Offer creates a waiting group at a store, OnTour sends one out
// with the first guide, and ThreeGroups combines these across three stores. The entries change the
// user data first and then open the screen, except where the change itself is to be seen on an
// open list. Guides must be recruited before they are dispatched, which OnTour does for its
// callers.
constexpr char kStore[] = "TAStore_1001";
constexpr char kGuide[] = "TG1001";

Shared<DailyTGroupUserDataArgs> Missions() { return GameDataMgr::_TGroupDispatchUserData(); }

void RecruitGuides() {
  const auto guides = GameDataMgr::_TGUserData();
  guides->SetTGLv(kGuide, 4);
  guides->SetTGLv("TG3002", 2);
  guides->SetTGLv("TG2003", 1);
  // The diamonds are set to 500, not added, so the count is the same whatever the bag held before.
  BagSetUp::SetAmount(GoodsID::ID_Diamond, 500);
}

Shared<TGroupUserDataArgs> Offer(const std::string& rarity, const std::string& store = kStore) {
  Missions()->GenTGroupMissionQuality(rarity, store);
  // Asking for the Waiting status matters when a store already has a group on tour, as in
  // kOnTheMap: the lookup must return the new group, not the one that has left.
  return Missions()->GetDataByTAStoreID(store, ETGroupStatus::Waiting);
}

bool HasSouvenir(const Shared<TGroupUserDataArgs>& group) {
  // A missing group counts as having no souvenir, which lets the loop in kSouvenirBonus start from
  // an empty pointer.
  if (!group) return false;
  return std::ranges::any_of(group->awardL(), [](const GoodsItem& award) {
    const auto goods = award.GetConfig();
    return goods && goods->IsSouvenir();
  });
}

// A group out with the first guide, a quarter of the way through.
Shared<TGroupUserDataArgs> OnTour() {
  RecruitGuides();
  const auto mission = Offer("TourGroupRarity_1003");
  mission->DispatchTG(kGuide);
  // With a total of 1200 seconds the end lies 900 seconds ahead, so 300 seconds, a quarter, have
  // passed. It is set after the dispatch so that sending the guide cannot overwrite it.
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
  // A rest of 1200 seconds with 500 still to go has 700 behind it, so the progress shows a little
  // over half.
  guide->SetExploreCDEndTime(TimeHelper::GetServerTime() + 500);
  Pop_ADSpeedTGTime::Open({guide});
  driver.Wait(1);
});

// Three stores with a group each: one back, one waiting, one on its way.
void ThreeGroups() {
  const auto route = GameDataMgr::_RouteUserData();
  // Only the second and third stores are built here; the first, kStore, is used by OnTour without
  // this step.
  for (const char* store : {"TAStore_1002", "TAStore_1003"}) {
    route->BuildTAStore(store);
    route->OnTAStoreBuildedWaiteCheck({store});
    route->OnTAStoreBuilded({store});
  }
  // This has to come before the dispatch below, since it also recruits TG3002. It sends kGuide,
  // which leaves TG3002 free for the second store.
  OnTour();
  const auto back = Offer("TourGroupRarity_1002", "TAStore_1002");
  back->DispatchTG("TG3002");
  back->CompleteTGroupMission();
  Offer("TourGroupRarity_1004", "TAStore_1003");
}

const GalleryEntry kList("Pop_TGroupList", [](Driver& driver) {
  ThreeGroups();
  Pop_TGroupList::Open();
  driver.Wait(1);
});

// The send-off over the list, as a guide leaves with the grand tour.
const GalleryEntry kSentOff("Pop_TGroupList.SentOff", [](Driver& driver) {
  RecruitGuides();
  const auto group = Offer("TourGroupRarity_1004");
  Pop_TGroupList::Open();
  driver.Wait(0.5);
  group->DispatchTG("TG3002");
  // The list is already open, so the entry broadcasts the event itself, with the sent group as its
  // argument, for the list to react to. The dispatch comes first so that listeners find the group
  // already on tour.
  MEventCentre::Broadcast(MEventType::OnTGroupDispatch, OnGeneralArgs{group});
  driver.Wait(0.6);
});

// A group sent from a long list moves down among those on tour, and the list follows it there.
const GalleryEntry kSentDown("Pop_TGroupList.SentDown", [](Driver& driver) {
  ThreeGroups();
  // Two more groups on top of the three make the list long enough for the move to show.
  Offer("TourGroupRarity_1002");
  Offer("TourGroupRarity_1001", "TAStore_1002");
  // ThreeGroups returns nothing, so the group it left waiting at the third store is looked up
  // again.
  const auto grand = Missions()->GetDataByTAStoreID("TAStore_1003", ETGroupStatus::Waiting);
  Pop_TGroupList::Open();
  driver.Wait(0.5);
  // TG2003 is the one recruited guide that ThreeGroups has not already sent out.
  grand->DispatchTG("TG2003");
  MEventCentre::Broadcast(MEventType::OnTGroupDispatch, OnGeneralArgs{grand});
  driver.Wait(2);
});

const GalleryEntry kEmptyList("Pop_TGroupList.Empty", [](Driver& driver) {
  // The last group came a moment ago, so the next one is a full wait away.
  GameDataMgr::_TGroupDispatchUserData()->lastGenTime = TimeHelper::GetServerTime();
  Pop_TGroupList::Open();
  driver.Wait(1);
});

const GalleryEntry kDispatch("Pop_TGroupTGDispatch", [](Driver& driver) {
  // With the first guide away on this tour, the popup for the second group has a busy guide to
  // show.
  OnTour();
  const auto group = Offer("TourGroupRarity_1002", kStore);
  Pop_TGroupTGDispatch::Open(Common_GeneralArgs{group});
  driver.Wait(0.5);
  driver.Tap("Pop_TGroupTGDispatch/Sol_TGroupTGHLayout/Sol_TGroupTGCell");
  driver.Wait(0.25);
});

// The services' souvenir bonus shows as one more award.
const GalleryEntry kSouvenirBonus("Pop_TGroupTGDispatch.Souvenirs", [](Driver& driver) {
  RecruitGuides();
  GameDataMgr::_AffectUserData()->SetDispatchTGExpExtraPCT(40);
  Shared<TGroupUserDataArgs> group;
  // Awards differ from draw to draw, so groups are drawn until one holds a souvenir. The old group
  // is removed before each new draw, so they do not pile up at the store. After 20 draws the loop
  // gives up and the last group is shown even without a souvenir.
  for (int tries = 0; tries < 20 && !HasSouvenir(group); ++tries) {
    if (group) Missions()->RemoveTargetTGroupData(group);
    group = Offer("TourGroupRarity_1001");
  }
  Pop_TGroupTGDispatch::Open(Common_GeneralArgs{group});
  driver.Wait(1);
});

const GalleryEntry kNobodyFits("Pop_TGroupTGDispatch.NoGuide", [](Driver& driver) {
  // The required level is raised on the config record itself, before the group is offered.
  // RecruitGuides is not called, so the entry adds no guide who could meet it.
  GameDataMgr::TGroupRCfgs()->GetConfig("TourGroupRarity_1004")->NeedTGLv = 5;
  const auto group = Offer("TourGroupRarity_1004");
  Pop_TGroupTGDispatch::Open(Common_GeneralArgs{group});
  driver.Wait(1);
});

const GalleryEntry kCollect("Pop_TGGetAward", [](Driver& driver) {
  const auto back = OnTour();
  back->CompleteTGroupMission();
  // The mission is completed first, because the award is collected from a group that has come
  // back. The call goes to the popup that Open returns.
  Pop_TGroupList::Open()->GetGroupAward(back);
  driver.Wait(1);
});

Ref<Slot_ViewWordMap_Map> OpenMap(Driver& driver) {
  OpenWorldMap(driver);
  // The slot is looked up only after the map has been opened, since it belongs to that view.
  return ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
}

// One group waits at the first store while another walks its trail there.
const GalleryEntry kOnTheMap("View_WordMap_TourGroups", [](Driver& driver) {
  OnTour();
  Offer("TourGroupRarity_1004");
  const auto map = OpenMap(driver);
  map->FocusTargetTAStoreByTAID(kStore, {}, -1);
  driver.Wait(6);
});

const GalleryEntry kFlagsFarOut("View_WordMap_TourGroups_Far", [](Driver& driver) {
  ThreeGroups();
  const auto map = OpenMap(driver);
  // The target is the store's own position on the map, so the view stays centred on it if the pin
  // is moved. The point must exist, as the result is used without a check.
  const Vector3 store = map->FindTAStorePointByTAStoreCfgsItemId(kStore)->node()->Position();
  map->FocusToTargetPoint(store, Vector3(GameDataMgr::GameSettings()->wmMinScale()), {}, -1, false, false);
  driver.Wait(2);
});

}  // namespace
