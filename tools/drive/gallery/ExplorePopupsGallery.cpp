// The popups around an explore: choosing the guide, the bag, and the result.

#include "core/AssetBundleMgr.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "drive/gallery/Gallery.h"
#include "engine/templates/Template.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "minigames/explore/screens/Pop_ExploreGameBag.h"
#include "minigames/explore/screens/Pop_ExploreGameResult.h"
#include "minigames/explore/screens/Pop_ExploreTGSelect.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

// Four guides beside the first, one of them resting after an explore.
void SomeGuides() {
  // Levels are written first and the rest period afterwards, on the data of a guide that already
  // has its level.
  const auto guides = GameDataMgr::_TGUserData();
  guides->SetTGLv("TG1001", 3);
  guides->SetTGLv("TG3002", 1);
  guides->SetTGLv("TG2003", 2);
  guides->SetTGLv("TG4001", 1);
  const auto resting = guides->GetTGUserData("TG1001");
  resting->SetExploreCDTotalDur(600);
  // The end lies a full 600 after the present server time, equal to the total duration, so the
  // rest has only just begun. At a server time of 1000 it would end at 1600. Change both numbers
  // together, or the remaining share no longer starts at the whole.
  resting->SetExploreCDEndTime(TimeHelper::GetServerTime() + 600);
  BagSetUp::SetAmount(GoodsID::ID_ExplorePower, 30);
}

// Sets up the guides before opening, and leaves the popup with no guide tapped. One entry uses it
// as it is, the other goes on to tap a cell.
Ref<Pop_ExploreTGSelect> OpenSelect() {
  SomeGuides();
  return Pop_ExploreTGSelect::Open("TAStore_1001");
}

std::vector<GoodsItem> SomeGoods() {
  // Money is listed twice on purpose of nothing being merged here: 800 and 450 reach the popup as
  // separate items, 1250 in all.
  return {{GoodsID::ID_Money, 800},
          {GoodsID::ID_TGEXP, 3},
          {GoodsID::ID_Money, 450},
          {"goods_timber", 2},
          {GoodsID::ID_Diamond, 5}};
}

Shared<const TravelRouteCfgsItem> Route(const std::string& id) {
  return GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(id);
}

Shared<const SpotServiceCfgsItem> Service(const std::string& id) {
  return GameDataMgr::SpotServiceCfgs()->GetConfig(id);
}

const GalleryEntry kSelect("Pop_ExploreTGSelect", [](Driver& driver) {
  OpenSelect();
  // A step passes between opening and tapping, so that the cells can be in place.
  driver.Step();
  driver.Tap("Pop_ExploreTGSelect/GuideRow/Cells/Sol_ExploreTGCell");
});

const GalleryEntry kSelectNone("Pop_ExploreTGSelect.NoGuide", [](Driver&) { OpenSelect(); });

const GalleryEntry kBag("Pop_ExploreGameBag", [](Driver&) {
  // The arguments are goods, then services, then routes, the last two as lists of configuration
  // items and not of ids.
  Pop_ExploreGameBag::Open({SomeGoods(), {Service("SpotService_Food_101")}, {Route("Route_1002")}});
});

// Empty braces leave the goods, services and routes without entries.
const GalleryEntry kBagEmpty("Pop_ExploreGameBag.Empty", [](Driver&) { Pop_ExploreGameBag::Open({}); });

const GalleryEntry kExploreResult("Pop_ExploreGameResult", [](Driver&) {
  // The found route appears twice, as an id and as a configuration item in the last list. Keep the
  // two in agreement.
  Pop_ExploreGameResult::Open(Pop_ExploreGameResultOpenArgs{
      "TAStore_1001", 1, 120, true, "Route_1002", SomeGoods(), {}, {Route("Route_1002")}});
});

const GalleryEntry kResultNothing("Pop_ExploreGameResult.Nothing", [](Driver&) {
  // The counterpart with no route id and three empty lists, but the same store and the same 120.
  Pop_ExploreGameResult::Open(Pop_ExploreGameResultOpenArgs{"TAStore_1001", 0, 120, false, "", {}, {}, {}});
});

// After a result: a spot signed at once, and a service found, marked over their pins on the map.
const GalleryEntry kSigned("View_WordMap_ExploreSigned", [](Driver& driver) {
  // The route is recorded as found before the map opens, so the map has it from the start.
  GameDataMgr::_RouteUserData()->OnFindRoute("Route_1002");
  OpenWorldMap(driver);
  // The follow-up is a temporary that lives until the end of this statement, and its call is made
  // on the opened map. Only the spot id and the spot effect are filled in; the service fields stay
  // empty.
  ExploreFollowUp{"TAStore_1001",
                  {"Route_1002"},
                  {},
                  AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::ui, "FX_ExploreSignNewSpot"),
                  {}}
      .TryOpenOpenUpPop();
  driver.Wait(1);
});

const GalleryEntry kService("View_WordMap_ExploreService", [](Driver& driver) {
  OpenWorldMap(driver);
  // The mirror image of the entry above: the service id and the service effect are given, and the
  // spot fields are left empty. An id and its effect sit in different positions, so fill them in
  // as a pair.
  ExploreFollowUp{"TAStore_1001",
                  {},
                  {"SpotService_Food_101"},
                  {},
                  AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::ui, "FX_ExploreSignNewService")}
      .TryOpenOpenUpPop();
  // Leaves time after the call for the effect to appear.
  driver.Wait(1);
});

}  // namespace
