/*
 * Runs the rules that light and clear red dots against real game data. Each test changes a record,
 * the purse or a table, lets the rules react to an event or calls Check, and then reads the tags
 * stored under a leaf key in the red dot record. SetUp connects the three parts in order: the game
 * data, then the dot manager with its listener, then the extra branches from a table.
 */
#include "app/RedDotListener.h"
#include "core/Constant.h"
#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "data/DataEvents.h"
#include "data/daily/DailyUserData.h"
#include "data/player/TempUserData.h"
#include "data/shell/RedDotExCfgs.h"
#include "data/shell/RedDotUserData.h"
#include "data/shop/StoreUserData.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallRedDots.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "support/GameDataTest.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RedDotRules : public GameDataTest {
 protected:
  // Fixed thresholds of 3, 5 and 9 ads let the award test work with a count that lies between
  // them.
  void SetUpTables() override {
    ReplaceTable("ShopAdsAwardCfgs", R"([{"ID": "three", "NeedAdCount": 3}, {"ID": "five", "NeedAdCount": 5},
                                         {"ID": "nine", "NeedAdCount": 9}])");
  }
  void SetUp() override {
    GameDataTest::SetUp();
    ReddotMgr::Instance()->Init(GameDataMgr::_RedDotUserData(), MakeShared<RedDotListener>());
    // Some leaves are not built in but come from this table, and they have to be in the tree
    // before a rule marks them.
    GameDataMgr::RedDotExCfgs()->InsertBranches([](const auto& key, const auto& children) {
      ReddotMgr::Instance()->AddReddotNode({key, children});
    });
  }
  // Gives an empty list for a leaf that has no entry, so a test need not tell a leaf never marked
  // from one cleared again.
  static std::vector<std::string> Lit(const std::string& leaf) {
    const auto& tags = GameDataMgr::_RedDotUserData()->GetRedDotDic();
    return tags.contains(leaf) ? tags.at(leaf) : std::vector<std::string>();
  }
};

TEST_F(RedDotRules, AFacilityFollowsThePurseAndGoesOutAtItsTopLevel) {
  const auto plant = GameDataMgr::ViewEquipCfgs()->GetConfig("Hall_Plant");
  // Cut to two levels so that the second is the top one, and freed of its condition so that the
  // price alone decides.
  plant->EquipLVs.resize(2);
  plant->EquipLVs[1]->BuyCond.clear();
  const auto isLit = [](const std::string& leaf) { return std::ranges::count(Lit(leaf), "Hall_Plant") > 0; };

  // One coin below the price leaves the dot out; the exact price lights it.
  SetGoods("goods_money", plant->EquipLVs[0]->Price - 1);
  EXPECT_FALSE(isLit("FBtnEquipNew_In_Item"));
  SetGoods("goods_money", plant->EquipLVs[0]->Price);
  EXPECT_TRUE(isLit("FBtnEquipNew_In_Item"));

  // The purse covers the second level before the first is taken, so the dot moves from the leaf
  // for new facilities to the one for upgrades.
  SetGoods("goods_money", plant->EquipLVs[1]->Price);
  GameDataMgr::_ViewEquipUserData()->UpLvEquip(plant->ID, 1, true);
  EXPECT_FALSE(isLit("FBtnEquipNew_In_Item"));
  EXPECT_TRUE(isLit("FBtnEquipUp_In_LvUp"));
  GameDataMgr::_ViewEquipUserData()->UpLvEquip(plant->ID, 2, true);
  EXPECT_FALSE(isLit("FBtnEquipUp_In_LvUp"));
}

TEST_F(RedDotRules, SpecialMissionsLightWhileTheyCanBeCompletedAndClearWhenTheyAre) {
  // The first mission is marked as ready. The second depends on its cost of 500 diamonds, so it
  // lights only after the purse is filled below.
  FillRecord("DailyUserData", R"({"_SpecialMissionDailyUserDataArgs": {
      "m_ExcuteExpatriatesL": [{"m_MissionId": "1", "m_CusId": "A", "m_MissionCfgId": "Job", "m_Status": "CanComplete"}],
      "m_ExcuteEntrustL": [{"m_MissionId": "2", "m_CusId": "B", "m_MissionCfgId": "Errand",
                            "m_ConsumeD": {"goods_diamond": 500}}]}})");
  RedDotListener::Check();
  // The tag is the customer id followed by the mission's config id, here A and Job.
  EXPECT_THAT(Lit("Mission_Special_Complete"), ElementsAre("AJob"));
  SetGoods("goods_diamond", 500);
  RedDotListener::Check();
  EXPECT_THAT(Lit("Mission_Special_Complete"), ElementsAre("AJob", "BErrand"));

  const auto missions = GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
  // Completing a mission clears its dot by itself: Check is not called again.
  missions->CompleteEntrust("2");
  missions->CompleteExpatriates("1");
  EXPECT_THAT(Lit("Mission_Special_Complete"), IsEmpty());
}

TEST_F(RedDotRules, OnlyAdAwardsThatAreEarnedAndNotTakenLight) {
  // With 6 ads watched, three and five are earned and nine is not. Taking three leaves five as the
  // only one to light.
  GameDataMgr::_TempUserData()->Set(Constant::tempKey_AdsDailyCountKey(), 6);
  ASSERT_FALSE(GameDataMgr::_StoreUserData()->IsAdsAwardGet("three"));
  GameDataMgr::_StoreUserData()->SetAdsAwardGet("three");
  // The count was written straight into the record, so this event is what makes the rules look at
  // it.
  MEventCentre::Broadcast(MEventType::OnLookAdNoArgs);
  EXPECT_THAT(Lit("ShopAdsAward_Complete"), ElementsAre("five"));
}

TEST_F(RedDotRules, AFoundRouteLightsItsStoreUntilItIsSigned) {
  const auto route = GameDataMgr::TAStoreCfgs()->GetListCopy().at(1)->TravelRouteCfgs.at(0);
  GameDataMgr::_RouteUserData()->OnFindRoute(route->ID);
  // A found route is marked twice with the same tag: under a leaf made from its own FID and under
  // one common to the routes. Signing has to clear both.
  EXPECT_THAT(Lit(route->FID + "_SpotSign_Item"), ElementsAre(route->ID));
  EXPECT_THAT(Lit("Spot_Sign_Item"), ElementsAre(route->ID));
  GameDataMgr::_RouteUserData()->OnSignRoute(route->ID);
  EXPECT_THAT(Lit(route->FID + "_SpotSign_Item"), IsEmpty());
  EXPECT_THAT(Lit("Spot_Sign_Item"), IsEmpty());
}

TEST_F(RedDotRules, EventsAboutThingsThatDoNotExistAreIgnored) {
  // This is a copy, so a tag added or removed by the events below would show up in the comparison.
  const auto before = GameDataMgr::_RedDotUserData()->GetRedDotDic();
  MEventCentre::Broadcast(MEventType::OnBagGoodsItemCountChangedArgs, OnBagGoodsItemCountChangedArgs{"gone", 0, 1});
  MEventCentre::Broadcast(MEventType::OnAchievementProgressUpdateArgs, OnAchievementProgressUpdateArgs{"gone", true});
  MEventCentre::Broadcast(MEventType::OnDMUpdateROPArgs, OnDMUpdateROPArgs{"gone", true});
  EXPECT_EQ(GameDataMgr::_RedDotUserData()->GetRedDotDic(), before);
}

TEST_F(RedDotRules, AnAssistantGoesOutAtItsTopLevel) {
  const auto row = GameDataMgr::AssistantCfgs()->datas.front();
  // Lit by hand, as the leaf could otherwise be empty from the start and the check below would
  // prove nothing.
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::FBtnAssUp_Item, true, row->ID);
  GameDataMgr::_AssistantUserData()->UpLvAssistant(row->ID, row->GetMaxLv());
  EXPECT_THAT(Lit("FBtnAssUp_Item"), IsEmpty());
}

TEST_F(RedDotRules, AGoalReachedBeforeTheRulesStartIsLitToo) {
  // Both goals are met, but the award of the first is already claimed, so only the second may
  // light.
  FillRecord("AchievementUserData", R"({"m_AchievementDatasD": {
      "Achievement_TotalEarnMoney_1": {"ID": "Achievement_TotalEarnMoney_1", "HasMeetCondition": true, "HasClaimAward": true},
      "Achievement_TotalEarnMoney_2": {"ID": "Achievement_TotalEarnMoney_2", "HasMeetCondition": true}}})");
  // SetUp has already started the rules once. Their listeners are removed before the second start,
  // which has to find the goal by looking at the record, as no event announces it.
  MEventCentre::RemoveAll();
  ReddotMgr::Instance()->Init(GameDataMgr::_RedDotUserData(), MakeShared<RedDotListener>());
  EXPECT_THAT(Lit("Mission_Achievement_Complete"), ElementsAre("Achievement_TotalEarnMoney_2"));
}

}  // namespace
