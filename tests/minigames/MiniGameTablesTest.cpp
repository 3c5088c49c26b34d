/*
 * Puts small rows into the config tables of a small world and checks that amounts and unlock
 * conditions follow the routes found, with no screen involved.
 */
#include "minigames/explore/model/ExploreMapCfg.h"
#include "minigames/explore/model/NPCEventCfgs.h"
#include "minigames/qte/model/QTEMissionCfgs.h"
#include "support/SmallWorldTest.h"
#include "worldmap/model/RouteUserData.h"

class MiniGameTablesTest : public SmallWorldTest {};

TEST_F(MiniGameTablesTest, ExploreAmountsGrowWithTheRoutesFound) {
  ReplaceTable("ExploreMapCfg", R"([{"ID": "Map", "ADAddAction": 10, "ADAddActionGrow": "2.5"}])");
  WorldMap()->OnFindRoute("R2");
  WorldMap()->OnFindRoute("R3");
  // Both amounts fit three found routes: 10 + 2.5 × 3 = 17.5, given as 18, and 1 × 3² + 0 × 3 + 2
  // = 11.
  EXPECT_EQ(GameDataMgr::ExploreMapCfg()->GetConfig("Map")->GetADAddAction(), 18);
  EXPECT_EQ(ExploreAPItem(ETGPropertyType::Property3, {"1", "0", "2"}, EGoodsCountType::Func5).Count(), 11);
}

TEST_F(MiniGameTablesTest, LockedEncountersAndMissionsAreNotDrawn) {
  const std::string rows =
      R"([{"ID": "Late", "Weight": 1, "UnlockCond": [{"Type": "NeedSignSpotCount", "Value": ["2"]}]}])";
  ReplaceTable("NPCEventCfgs", rows);
  ReplaceTable("QTEMissionCfgs", rows);
  EXPECT_THAT(GameDataMgr::NPCEventCfgs()->GetAllFullCondCfg(), testing::IsEmpty());
  EXPECT_FALSE(GameDataMgr::QTEMissionCfgs()->RandomGetAFullCondMission());

  // Finding R2 is enough to meet the condition; the route is not signed here. The row is alone in
  // its table, so the draw has no other outcome.
  WorldMap()->OnFindRoute("R2");
  EXPECT_EQ(GameDataMgr::NPCEventCfgs()->GetAllFullCondCfg().size(), 1);
  EXPECT_TRUE(GameDataMgr::QTEMissionCfgs()->RandomGetAFullCondMission());
}
