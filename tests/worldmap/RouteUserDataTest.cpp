/*
 * Checks the saved state of stores, routes and services, and the scores, prices, icons and skill
 * effects derived from it, in a small fixed world. Calls on the user data move a store or route
 * through its stages, and the tests read the results back. Several tests save and reload midway,
 * so what follows has to come from the saved record and not from memory.
 */
#include "worldmap/model/RouteUserData.h"

#include "core/JsonUtil.h"
#include "core/MEventCentre.h"
#include "hall/model/AffectUserData.h"
#include "support/SmallWorldTest.h"
#include "worldmap/model/ServiceSkillCfgs.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/ServiceSkillUserData.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"

using testing::ElementsAre;
using testing::HasSubstr;

class RouteUserDataTest : public SmallWorldTest {};

TEST_F(RouteUserDataTest, ANewGameSavesItsDefaultStoreAndRoute) {
  // Doubled braces stand for literal ones, and both {0} take the same time: a new game counts its
  // store as built and its route as found at the moment of creation.
  const std::string expected = fmt::format(
      R"("m_GetServiceCount":0,"m_SpawnAreaID":null,"m_CountryID":null,"m_WaiteSelectSignServiceIDL":[],)"
      R"("m_TAStoreDataD":{{"S1":{{"m_TAStoreId":"S1","m_Status":3,"m_BuildEndTime":{0},)"
      R"("m_ContinueExploreServiceCount":0,"m_ContinueExploreSpotCount":0,"m_ExploreFindServiceSpotCount":0,)"
      R"("m_LastExploreServiceId":""}}}},)"
      R"("m_RouteDataD":{{"R1":{{"m_RouteId":"R1","m_Status":3,"m_Lv":0,"m_IsShowMainStory":false,)"
      R"("m_NextOpenUpTime":0,"m_FindTimeStamp":{0},"m_ServiceProvideLv":{{}},"nextOpenUpTime":0}}}},)"
      R"("m_SpotServiceLvDataD":{{}}}})",
      Now());
  // Asking about unknown ids must fail without adding entries, as the record compared below holds
  // only S1 and R1.
  EXPECT_FALSE(WorldMap()->CheckRouteIsSign("Unknown"));
  EXPECT_FALSE(WorldMap()->BuildTAStore("Unknown"));
  EXPECT_THAT(RecordJson("RouteUserData"), testing::EndsWith(expected));
  // A service with no entry in the saved record still reads as level 0.
  EXPECT_EQ(JsonUtil::ToJson(WorldMap()->GetSpotServiceData("Inn")), R"({"m_SpotServiceId":"Inn","m_Lv":0})");
}

TEST_F(RouteUserDataTest, AStoreIsBuiltInThreeSteps) {
  ASSERT_TRUE(WorldMap()->BuildTAStore("S2"));
  EXPECT_EQ(WorldMap()->GetTAStoreData("S2")->buildEndTime(), Now() + 120);
  // This step ends the building time at once, but the store has no icon until the last step
  // completes it.
  WorldMap()->OnTAStoreBuildedWaiteCheck({"S2"});
  EXPECT_EQ(WorldMap()->GetTAStoreData("S2")->buildEndTime(), Now());
  EXPECT_EQ(WorldMap()->GetTAIconRes("S2"), "");
  WorldMap()->OnTAStoreBuilded({"S2"});
  EXPECT_EQ(WorldMap()->GetTAIconRes("S2"), "Kiosk");
}

TEST_F(RouteUserDataTest, AnUncontestedRouteIsSignedWhenFound) {
  std::vector<ERouteStatus> announced;
  // The subscription is bound to this object, so it is declared in the test's own scope and lasts
  // through the calls below.
  Object listener;
  MEventCentre::AddListener<OnRouteStatusChangedArgs>(
      MEventType::OnRouteStatusChangedArgs, Bind(&listener, [&](auto& args) { announced.push_back(args.m_Status); }));
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig("S1");
  EXPECT_EQ(store->GetExplorePrice(), 200);

  WorldMap()->OnFindRoute("R2");
  // A single call runs through all three stages, and each stage is announced in order.
  EXPECT_THAT(announced, ElementsAre(ERouteStatus::Find, ERouteStatus::OpenUp, ERouteStatus::Sign));

  SaveAndReload();
  EXPECT_EQ(WorldMap()->GetCurTotalSpotScoreValue(), 40);
  EXPECT_EQ(WorldMap()->GetCurExplorePowerLimit(), 49);
  EXPECT_EQ(WorldMap()->GetCurExplorePowerConsume(), 22);
  EXPECT_EQ(WorldMap()->GetSecondAreaAllSignRoute("A").size(), 2);
}

TEST_F(RouteUserDataTest, AContestedRouteScoresOnlyOnceItIsOpenedUp) {
  WorldMap()->OnFindRoute("R2");
  // R2 signs itself when found, but R3 stays at Find and adds nothing yet. Opening it up later
  // lifts the score from 40 to 90, so R3 is worth 50.
  WorldMap()->OnFindRoute("R3");
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig("S1");
  EXPECT_TRUE(store->IsAllRouteFind());
  EXPECT_EQ(store->GetExplorePrice(), 300);
  EXPECT_EQ(WorldMap()->GetRouteStatus("R3"), ERouteStatus::Find);
  EXPECT_EQ(WorldMap()->GetCurTAStoreSpotScoreValue("S1"), 40);

  // The reload shows that a route which is only found survives saving and can still be opened up.
  SaveAndReload();
  WorldMap()->OnOpenUpRoute("R3");
  EXPECT_TRUE(WorldMap()->CheckRouteIsSign("R3"));
  EXPECT_EQ(WorldMap()->GetCurTAStoreSpotScoreValue("S1"), 90);
}

TEST_F(RouteUserDataTest, AServiceRaisesScoreSignPriceSkillAndTheStoresLook) {
  // Taken once and kept across the reload. It must still work out its price from the current
  // service levels, which raise it to 152 and then 165.
  const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById("R1")->GetTargetLvItem(0);
  WorldMap()->GetSpotServiceData("Inn")->SetLv(1);
  EXPECT_EQ(route->GetCurSignPrice(), 152);
  EXPECT_EQ(WorldMap()->GetTAIconRes("S1"), "Hut");

  WorldMap()->GetSpotServiceData("Inn")->SetLv(2);
  SaveAndReload();
  EXPECT_EQ(route->GetCurSignPrice(), 165);
  EXPECT_EQ(WorldMap()->GetTAIconRes("S1"), "Tower");
  EXPECT_EQ(WorldMap()->GetCurTotalSpotScoreValue(), 25);
  EXPECT_EQ(WorldMap()->GetTAStoreUnLockServiceProgress("S1"), std::pair(1, 2));
  // Inn's two levels out of eight give 2 / 8 = 0.25.
  EXPECT_EQ(WorldMap()->GetTAStoreServiceProgress("S1"), 0.25f) << "of all eight levels in the world";
  // Raising the service also raised the skill Rest to the same level, in a record of its own.
  EXPECT_THAT(RecordJson("ServiceSkillUserData"), HasSubstr(R"("m_ServiceLvDataD":{"Rest":2})"));
}

TEST_F(RouteUserDataTest, EachServiceFoundRaisesThePriceOfTheNext) {
  Tune(R"({"GetServiceBasePrice": 10, "GetServiceIncreasePrice": 5})");
  // A negative count is priced like 0, giving the base of 10. A count of 3 gives 10 + 3 * 5 = 25.
  WorldMap()->SetGetServiceCount(-1);
  EXPECT_EQ(WorldMap()->GetCurGetServicePrice(), 10);
  WorldMap()->SetGetServiceCount(3);
  EXPECT_EQ(WorldMap()->GetCurGetServicePrice(), 25);
}

TEST_F(RouteUserDataTest, EachSkillLevelIsAppliedOnce) {
  ReplaceTable("ServiceSkillTypeCfgs",
               R"([{"ID": "HallDoubleDurExtend", "LocalAffectDesID": "+{0}", "GlobalAffectDesID": "all {0}"}])");
  const auto skills = GameDataMgr::_ServiceSkillUserData();
  const auto effects = GameDataMgr::_AffectUserData();
  effects->SetHallDoubleDurExtend(4000);

  // The levels add 1, 20 and 300 to the starting 4000. Level 1 set twice counts once, and 5 is
  // held at the top level 3, which adds the missing 20 and 300 for 4321. Going down to 2 takes
  // nothing back, so returning to 3 adds nothing again.
  for (const auto& [level, total] : {std::pair{0, 4000}, {1, 4001}, {1, 4001}, {5, 4321}, {2, 4321}, {3, 4321}}) {
    skills->SetLv("Rest", level);
    EXPECT_EQ(effects->hallDoubleDurExtend(), total) << level;
  }
  EXPECT_EQ(skills->GetLv("Rest"), 3);
  EXPECT_TRUE(skills->IsMaxLv("Rest"));
  // The local text sums the levels up to the one asked for, 1 + 20 = 21, while the global text
  // shows the effect's current total.
  EXPECT_EQ(GameDataMgr::ServiceSkillCfgs()->GetConfig("Rest")->GetLocalAffectDes(2), "+21");
  EXPECT_EQ(GameDataMgr::ServiceSkillTypeCfgs()->GetGlobalAffectDes("HallDoubleDurExtend"), "all 4321");
}
