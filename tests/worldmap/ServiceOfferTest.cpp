/*
 * Checks how the offer of partners to sign is pooled, drawn, saved and used up, first on the model
 * alone and then through the popup. The first three tests run on a tiny world with hand-written
 * tables, so the expected ids can be listed exactly. The later ones run under the driver and
 * prepare the user data before they open a screen. An offer stays in waiteSelectSignServiceIDL
 * between calls and signing empties it, so the order of calls within a test matters.
 */
#include "worldmap/model/ServiceOffer.h"

#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/goods/Purse.h"
#include "support/GameTest.h"
#include "support/SmallWorldTest.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapJumpTypes.h"
#include "worldmap/model/WorldMapTuning.h"
#include "worldmap/screens/Pop_FindService.h"
#include "worldmap/screens/Pop_TAStoreServiceInfo.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The small world with two partners of two levels on the unbuilt store's area too.
class ServiceOfferTest : public SmallWorldTest {
 protected:
  void SetUpTables() override {
    SmallWorldTest::SetUpTables();
    // Nowhere has no row in the SpotServiceCfgs table below, and no expected pool contains it: an
    // id without a config is passed over.
    ReplaceTable("SpawnAreaCfgs", R"([{"ID": "Home", "SecondArea": [
      {"ID": "A", "Coord": ["0", "0"], "ServiceIds": ["Inn", "Cafe", "Nowhere"],
       "Place": [{"ID": "a1"}, {"ID": "a2"}, {"ID": "a3"}]},
      {"ID": "B", "Coord": ["500", "100"], "ServiceIds": ["Far1", "Far2"], "Place": [{"ID": "b1"}]}]}])");
    ReplaceTable("SpotServiceCfgs", R"([
      {"ID": "Inn", "Lv": [{"Level": 1}, {"Level": 2}]}, {"ID": "Cafe", "Lv": [{"Level": 1}, {"Level": 2}]},
      {"ID": "Far1", "Lv": [{"Level": 1}, {"Level": 2}]}, {"ID": "Far2", "Lv": [{"Level": 1}, {"Level": 2}]}])");
  }

  static std::vector<std::string> Ids(const std::vector<Shared<SpotServiceCfgsItem>>& services) {
    std::vector<std::string> ids;
    for (const auto& service : services) ids.push_back(service->ID);
    return ids;
  }
  // Two is the last level in the table above, so the partner cannot rise further and drops out of
  // the pool.
  static void ToTop(const std::string& id) { WorldMap()->GetSpotServiceData(id)->SetLv(2); }
};

TEST_F(ServiceOfferTest, ThePoolTakesTheBuiltStoresPartnersFirstAndNoneAtTheTop) {
  EXPECT_THAT(Ids(ServiceOffer::BuildPool(1)), ElementsAre("Inn"));
  // The argument caps the pool: of three places, area A fills two with Inn and Cafe, and area B
  // gets the one left for Far1.
  EXPECT_THAT(Ids(ServiceOffer::BuildPool(3)), ElementsAre("Inn", "Cafe", "Far1"));
  ToTop("Cafe");
  // With Cafe out, asking for 10 yields just the three that remain.
  EXPECT_THAT(Ids(ServiceOffer::BuildPool(10)), ElementsAre("Inn", "Far1", "Far2"));
}

TEST_F(ServiceOfferTest, ANewOfferIsDistinctAndComesBackUntilSomethingIsSigned) {
  // The second argument caps the pool as in BuildPool(3), so the draw is from Inn, Cafe and Far1.
  // The first asks for more than that, and the offer stops at three.
  const auto offer = Ids(ServiceOffer::SavedOrNewOffer(10, 3));
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_EQ(std::set<std::string>(offer.begin(), offer.end()).size(), 3u);
  EXPECT_EQ(WorldMap()->waiteSelectSignServiceIDL(), offer);
  EXPECT_EQ(Ids(ServiceOffer::SavedOrNewOffer(10, 3)), offer);
  // A fresh draw with room for 9 would bring in Far2 as well, so its absence shows that the saved
  // offer was used.
  EXPECT_THAT(Ids(ServiceOffer::SavedOrNewOffer(10, 9)), UnorderedElementsAre("Inn", "Cafe", "Far1"))
      << "a saved offer is not drawn again";
}

TEST_F(ServiceOfferTest, TheSavedOfferLosesWhatReachedTheTopAndIsDrawnAnewWhenNothingIsLeft) {
  WorldMap()->SetWaiteSelectSignServiceId({"Inn", "Cafe"});
  ToTop("Cafe");
  EXPECT_THAT(Ids(ServiceOffer::SavedOrNewOffer(10, 3)), ElementsAre("Inn"));
  // The filter applies to what is returned; the saved list still names Cafe.
  EXPECT_THAT(WorldMap()->waiteSelectSignServiceIDL(), ElementsAre("Inn", "Cafe"));

  ToTop("Inn");
  // Both saved ids are at the top now, so a new draw replaces the saved list.
  EXPECT_THAT(Ids(ServiceOffer::SavedOrNewOffer(10, 3)), UnorderedElementsAre("Far1", "Far2"));
  EXPECT_THAT(WorldMap()->waiteSelectSignServiceIDL(), UnorderedElementsAre("Far1", "Far2"));

  ToTop("Far1");
  ToTop("Far2");
  // With all four at the top the redraw finds nothing, and the saved list ends up empty instead of
  // keeping the old ids.
  EXPECT_THAT(ServiceOffer::SavedOrNewOffer(10, 3), IsEmpty());
  EXPECT_THAT(WorldMap()->waiteSelectSignServiceIDL(), IsEmpty());
}

using FindServiceTest = GameTest;

// With every partner at its top the draw has nothing to offer, and the player must still be able to close it.
TEST_F(FindServiceTest, AnEmptyOfferLeavesTheWayOut) {
  for (const auto& service : GameDataMgr::SpotServiceCfgs()->datas) {
    GameDataMgr::_RouteUserData()->GetSpotServiceData(service->ID)->SetLv(service->maxLv);
  }
  Pop_FindService::Open();
  driver.Step();
  driver.Until("visible Pop_FindService.m_UIBtn_Close and hidden Sol_FindServiceCell", 1);
  driver.Tap("Pop_FindService.m_UIBtn_Close");
  driver.Until("hidden Pop_FindService");
}

// Signing goes on when the bag is short of contracts, as the tutorial needs; with enough it pays the price, which
// then rises.
TEST_F(FindServiceTest, SigningPaysThePriceWhenTheBagHoldsIt) {
  const auto world = GameDataMgr::_RouteUserData();
  for (const int64_t contracts : {0, 100}) {
    Purse::Grant("goods_contract", contracts);
    // Price, count and level are read before the tap, because signing changes all three.
    const int64_t price = world->GetCurGetServicePrice();
    const int64_t count = world->getServiceCount();
    const auto find = Pop_FindService::Open();
    driver.Step();
    // The popup has a service selected after one step, without a tap on any cell.
    const auto chosen = find->curSelectService();
    ASSERT_TRUE(chosen);
    const int64_t level = world->GetSpotServiceLv(chosen->ID);
    driver.Tap("Pop_FindService.m_UIBtn_Sign");
    EXPECT_EQ(world->GetSpotServiceLv(chosen->ID), level + 1);
    EXPECT_EQ(world->getServiceCount(), count + 1);
    EXPECT_THAT(world->waiteSelectSignServiceIDL(), IsEmpty());
    // The first round must end at zero, so that the second starts from exactly 100 contracts.
    EXPECT_EQ(Bag::Contract()->Count(), contracts == 0 ? 0 : contracts - price);
    driver.Until("visible Pop_FindService.m_UIBtn_Close");
    driver.Tap("Pop_FindService.m_UIBtn_Close");
    driver.Until("hidden Pop_FindService");
  }
  // Both signings raised the price, the unpaid one included, hence two increases over the base.
  EXPECT_EQ(world->GetCurGetServicePrice(),
            Tuning<WorldMapTuning>()->GetServiceBasePrice + 2 * Tuning<WorldMapTuning>()->GetServiceIncreasePrice);
}

// The partners' jump opens the map and the overview, and points at the find button.
TEST_F(FindServiceTest, TheJumpPointsAtTheFindButton) {
  const auto world = GameDataMgr::_RouteUserData();
  // Signs routes until ten are signed, counting those that already were.
  for (const auto& [id, route] : GameDataMgr::TAStoreCfgs()->allTravelRouteCfgD()) {
    if (world->GetRouteDataByStatus({ERouteStatus::Sign}).size() >= 10) break;
    if (!world->CheckRouteIsSign(id)) world->OnSignRoute(id);
  }
  JumpHelper::Jump(DefaultJump(EJumpType::JumpToSpotService));
  driver.Until("visible Window_WordMap and visible Pop_TAStoreServiceInfo");
  driver.Until("visible GuideHandTips._ClickHandTip");
  // Kept as script text, so the positions are read when the driver evaluates the condition, not
  // here.
  const std::string dx =
      "GuideHandTips._ClickHandTip.position.x - Pop_TAStoreServiceInfo.m_UIBtn_GetService.position.x";
  const std::string dy =
      "GuideHandTips._ClickHandTip.position.y - Pop_TAStoreServiceInfo.m_UIBtn_GetService.position.y";
  driver.Until(dx + " < 0.3 and " + dx + " > -0.3 and " + dy + " < 0.6 and " + dy + " > -0.6", 1);
}

}  // namespace
