/*
 * Checks how stores are paired with areas, and their routes with places, once a home region and
 * country are chosen. SpawnAreaOrderPlace rebuilds the pairing, and the lookups in both directions
 * read from it. The first test runs on the default tables, the others on small replacement tables.
 */
#include "support/GameDataTest.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

using testing::ElementsAre;

class PlacementTest : public GameDataTest {
 protected:
  static Shared<SpawnAreaCfgs> Areas() { return GameDataMgr::SpawnAreaCfgs(); }

  // Three stores with two, one and no routes, so stores and routes run out at different points of
  // the pairing.
  static void UseStores() {
    ReplaceTable("TAStoreCfgs", R"([{"ID": "S1", "TravelRouteCfgs": [{"ID": "R1"}, {"ID": "R2"}]},
                                    {"ID": "S2", "TravelRouteCfgs": [{"ID": "R3"}]}, {"ID": "S3"}])");
  }
};

TEST_F(PlacementTest, EveryHomeOfTheDefaultWorldGetsTheMainStoreAndKeepsRoutesInTheirAreas) {
  for (const auto& region : Areas()->datas) {
    // Loops over a copy, because the placement in the body may reorder the areas being walked.
    for (const auto& home : std::vector(region->SecondArea)) {
      SCOPED_TRACE(home->ID);
      Areas()->SpawnAreaOrderPlace(region->ID, home->ID);

      EXPECT_EQ(Areas()->GetSecondAreaByTAStoreId("TAStore_1001"), home);
      for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) {
        for (const auto& route : store->TravelRouteCfgs) {
          // A route's place must belong to the same area as the route's store.
          EXPECT_EQ(Areas()->GetPlaceItemByRouteId(route->ID)->FID, Areas()->GetSecondAreaByTAStoreId(store->ID)->ID);
        }
      }
    }
  }
}

TEST_F(PlacementTest, PairsByPositionStartingAtTheHomeCountry) {
  UseStores();
  ReplaceTable("SpawnAreaCfgs", R"([
    {"ID": "West", "SecondArea": [{"ID": "W", "Place": [{"ID": "w1"}]}, {"ID": "Spare"}]},
    {"ID": "East", "SecondArea": [{"ID": "A", "Place": [{"ID": "a1"}]}, {"ID": "C", "Place": [{"ID": "c1"}]}]}])");

  // With an unknown region the table order stands: three stores take W, Spare and A, and C is left
  // over.
  Areas()->SpawnAreaOrderPlace("Nowhere", "C");
  EXPECT_THAT(Areas()->GetAllSecondAreaIds(), ElementsAre("W", "Spare", "A"));
  Areas()->SpawnAreaOrderPlace("East", "");
  EXPECT_THAT(Areas()->GetAllSecondAreaIds(), ElementsAre("A", "C", "W"));
  // C comes first, then the rest of its region, then the other region. S1, S2 and S3 therefore go
  // to C, A and W. Routes fill the places in that order: R1 takes c1, R2 takes a1 and R3 takes w1,
  // although R3 belongs to S2 in A.
  Areas()->SpawnAreaOrderPlace("East", "C");
  EXPECT_THAT(Areas()->GetAllSecondAreaIds(), ElementsAre("C", "A", "W"));

  EXPECT_EQ(Areas()->GetPlaceItemByRouteId("R2")->ID, "a1") << "a surplus route spills into the next area";
  EXPECT_THAT(Areas()->GetTheSecondAreaAllRouteIDs("W"), ElementsAre("R3"));
  EXPECT_EQ(Areas()->GetNextSecondAreaById("C")->ID, "A");
  EXPECT_EQ(Areas()->GetLastSecondAreaById("W")->ID, "A");
  EXPECT_FALSE(Areas()->GetLastSecondAreaById("C"));
  EXPECT_FALSE(Areas()->GetNextSecondAreaById("W"));
  EXPECT_FALSE(Areas()->GetSecondAreaBySecondId("Spare"));
  EXPECT_EQ(Areas()->GetTAFullName("Spare"), "");
  EXPECT_THAT(Areas()->GetTAFullName("A"), testing::HasSubstr("2"));
}

TEST_F(PlacementTest, ReportsRepeatedIdsAndSurplusStoresAndKeepsTheFirstPairing) {
  UseStores();
  ReplaceTable("SpawnAreaCfgs", R"([{"ID": "West", "SecondArea": [
    {"ID": "A", "Place": [{"ID": "p"}, {"ID": "p"}]}, {"ID": "A", "Place": [{"ID": "q"}]}]}])");
  ExpectedError early("还未配置"), repeated("repeated"), surplus("ID为:S3之后的分店");
  // Looked up before any placement, so it finds nothing and raises the first expected error.
  EXPECT_FALSE(Areas()->GetPlaceItemByRouteId("R1"));

  Areas()->SpawnAreaOrderPlace("West", "");
  // The second p and the second A are one repeat each. Both still use up a partner: R2 falls on
  // the repeated p, so q gets R3, while p keeps R1 and A keeps S1.
  EXPECT_EQ(repeated.Count(), 2);
  EXPECT_EQ(Areas()->GetTAStoreIDBySecondAreaID("A"), "S1");
  EXPECT_EQ(Areas()->GetRouteIDByPlaceId("p"), "R1");
  EXPECT_EQ(Areas()->GetRouteIDByPlaceId("q"), "R3");
  EXPECT_FALSE(Areas()->GetSecondAreaByTAStoreId("S3"));
}
