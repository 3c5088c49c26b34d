/*
 * Checks how goals turn game events and stored records into progress. A bare goal, built from a
 * kind and its values, subscribes as soon as it is constructed, and the shared base class then
 * adds to its progress or replaces it. The tests raise events or change the bag and the user
 * records, and compare the resulting numbers. The last one checks the text shown for a goal, which
 * needs no goal object.
 */
#include "characters/model/CharacterEvents.h"
#include "core/ExtendMethods.h"
#include "core/JsonUtil.h"
#include "core/MEventCentre.h"
#include "data/goods/Bag.h"
#include "drive/BagSetUp.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/ViewEquipUserData.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/observers/BaseActionConditionObsever.h"
#include "support/GameDataTest.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourguides/model/TGroupUserDataArgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

// A goal that only keeps its progress.
class Goal : public BaseActionConditionObsever {
 public:
  // The row is filled before Init runs, because the kind that decides the subscriptions is found
  // only there, through FindGoal. Init is called in this body and not in the base constructor,
  // where the overrides of this class would not be reached yet.
  Goal(std::string kind, TextList values) : BaseActionConditionObsever("goal"), m_Row(MakeShared<IActionCondition>()) {
    *m_Row = {std::move(kind), std::move(values)};
    Init();
  }

  // The goal never counts as reached, so it goes on counting past its target.
  bool CheckProgress() override { return false; }
  void AddProgress(int64_t delta) override { progress += delta; }
  void SetProgress(int64_t value) override { progress = value; }

  int64_t progress = 0;

 private:
  Shared<IActionCondition> FindGoal() override { return m_Row; }
  Shared<IActionCondition> m_Row;
};

using ActionKindsTest = GameDataTest;

TEST_F(ActionKindsTest, EveryKindSubscribesEvenWithoutATargetId) {
  for (const EActionConditionType kind : EnumValues<EActionConditionType>()) {
    if (kind == EActionConditionType::Nil) continue;
    const int listeners = MEventCentre::ListenerCount();
    Goal goal(EnumName(kind), {"5"});
    // Every kind must add at least one listener, except this one, which must add none.
    EXPECT_EQ(MEventCentre::ListenerCount() > listeners, kind != EActionConditionType::TotalTGTGroupTagrtLvCount)
        << EnumName(kind);
    goal.DisInit();
    // Init after DisInit must not subscribe again. The goal is still alive at the comparison
    // below, so a new subscription would show as a higher count.
    goal.Init();
    EXPECT_EQ(MEventCentre::ListenerCount(), listeners) << EnumName(kind);
  }
}

TEST_F(ActionKindsTest, ABadKindIsAnError) {
  // Both expectations are set up before the goals, since the errors are raised while the goals are
  // being constructed.
  const ExpectedError unparsed("填写的配置 = Juggle");
  const ExpectedError unknown("没有对应的行为条件79");
  // Juggle is not the name of a kind. A number is accepted as a kind, but 79 has no condition
  // behind it, while 78 still has one and raises no error.
  Goal juggle("Juggle", {}), tooHigh("79", {}), last("78", {});
}

TEST_F(ActionKindsTest, CountsBeginNowAndTotalsIncludeThePast) {
  const auto sell = [](const char* shop) {
    MEventCentre::Broadcast(MEventType::OnCusHallConsumeEndArgs, OnCommonStringArgs{shop});
  };
  // Seven sales lie in the past: the plain count ignores them and starts at 0, while the total
  // starts at 7.
  ActionCondDataHelper::totalDrinkShopSaleCount.Add(7);
  Goal count("DrinkShopSaleCount", {}), total("TotalDrinkShopSaleCount", {});
  EXPECT_EQ(total.progress, 7);
  // The event does not touch the record, so the sale is entered there first. The total then reads
  // 7 + 1 = 8, and the plain count adds 1 for the drink shop and nothing for the food shop.
  ActionCondDataHelper::totalDrinkShopSaleCount.Add();
  sell("DrinkShop");
  sell("FoodShop");
  EXPECT_EQ(count.progress, 1);
  EXPECT_EQ(total.progress, 8);
}

TEST_F(ActionKindsTest, GoodsCountInOneDirection) {
  Goal earned("EarnMoney", {}), spent("DistributFlyerCount", {});
  for (const char* goods : {"goods_money", "goods_leaflet"}) {
    BagSetUp::Add(Bag::GetGoods(goods), 5);
    BagSetUp::Release(Bag::GetGoods(goods), 3);
  }
  // Five come in and three go out of each kind of goods. Earning keeps the 5 rather than the
  // difference of 2, and handing out flyers counts only the 3 that left.
  EXPECT_EQ(earned.progress, 5);
  EXPECT_EQ(spent.progress, 3);
}

TEST_F(ActionKindsTest, LevelsAreReadFromTheRecords) {
  ReplaceTable("ViewEquipCfgs", R"([{"ID": "none", "ViewEquipType": "TravelHall"},
                               {"ID": "one", "ViewEquipType": "TravelHall", "EquipLVs": [{"Level": 1}]},
                               {"ID": "four", "ViewEquipType": "TravelHall", "EquipLVs": [{"Level": 4}]}])");
  const std::string assistant = GameDataMgr::AssistantCfgs()->datas.at(0)->ID;
  const auto customer = GameDataMgr::CustomerCfgs()->datas.at(0);
  Goal upgrades("TotalUpViewHallEquipCount", {}), facility("UpLvHallEquip", {"9", "one"});
  Goal promotions("UpLvAss", {}), relation("UpCusRelationLv", {"9", customer->ID});

  GameDataMgr::_ViewEquipUserData()->UpLvEquip("one", 1, true);
  GameDataMgr::_ViewEquipUserData()->UpLvEquip("four", 4, true);
  for (const int level : {1, 2}) GameDataMgr::_AssistantUserData()->UpLvAssistant(assistant, level);
  GameDataMgr::_CustomerUserData()->SetCusUnlock(customer->ID);
  // The largest possible liking must stop at the customer's highest relation level, which is what
  // the goal is compared with below.
  GameDataMgr::_CustomerUserData()->SetCusLikability(customer->ID, INT_MAX);

  // Only levels above the first count as upgrades: the facility at level 1 adds nothing and the
  // one at level 4 adds 4 - 1 = 3.
  EXPECT_EQ(upgrades.progress, 3);
  EXPECT_EQ(facility.progress, 1);
  // Two levels were set, but reaching level 1 is not a promotion, so only the step to 2 counts.
  EXPECT_EQ(promotions.progress, 1);
  EXPECT_EQ(relation.progress, customer->GetMaxLvRelationCfg()->Lv);
}

TEST_F(ActionKindsTest, AGoalThatNamesAStoreOrRouteIgnoresTheOthers) {
  const auto& stores = GameDataMgr::TAStoreCfgs()->datas;
  const auto& routes = stores.at(1)->TravelRouteCfgs;
  const auto map = GameDataMgr::_RouteUserData();
  Goal store("BuildedTAStore", {"3", stores.at(2)->ID}), route("BuyRoute", {"1", routes.at(2)->ID});
  for (const int index : {1, 2}) {
    // Runs before each change, so in the second pass it proves that the other store and the other
    // route left both goals at 0.
    EXPECT_EQ(store.progress + route.progress, 0);
    map->GetTAStoreData(stores[index]->ID)->SetIsBuildStatus(ETAStoreStatus::AreadyBuilded);
    map->OnSignRoute(routes[index]->ID);
  }
  EXPECT_EQ(store.progress, 3);
  EXPECT_EQ(route.progress, 1);
}

TEST_F(ActionKindsTest, ATourGroupCountsOnceWhenItIsDispatched) {
  const auto row = GameDataMgr::TGroupCfgs()->datas.at(0);
  Goal any("DispatchTGTGroupCount", {}), same("TGTGroupTagrtLvCount", {"1", row->TGroupRID}),
      other("TGTGroupTagrtLvCount", {"1", "x"});
  for (const int status : {0, 1, 2}) {
    // The doubled braces are fmt's way of writing a single brace, so each group is read from plain
    // JSON that holds its status and its row.
    const auto group = JsonUtil::FromJson<TGroupUserDataArgs>(
        fmt::format(R"({{"m_Status": {}, "m_TGroupCfgID": "{}"}})", status, row->ID));
    MEventCentre::Broadcast(MEventType::OnTGroupStatusChanged_Args, OnGeneralArgs{group});
  }
  // Three status changes are announced, but only one of them is the dispatch. The goal naming x
  // sees the same events and must stay at 0.
  EXPECT_EQ(any.progress, 1);
  EXPECT_EQ(same.progress, 1);
  EXPECT_EQ(other.progress, 0);
}

TEST_F(ActionKindsTest, TheTextNamesWhatTheGoalIsAbout) {
  ReplaceTable("ViewEquipCfgs", R"([{"ID": "desk", "EquipLVs": [{"Level": 2, "NameID": "Oak desk"}]}])");
  const auto text = [](std::string kind, TextList values, std::string format = "{0} {1}") {
    return BaseActionConditionObsever::ConvertToString({kind, values}, format);
  };
  EXPECT_EQ(text("EarnMoney", {"20", "coins"}), "20 coins");
  EXPECT_EQ(text("EarnMoney", {"20"}, ""), "");
  // For this kind the second value is an ID: the name comes from the table row with the level in
  // the first value. The desk has no level 3, so the next text is empty.
  EXPECT_EQ(text("UpLvHallEquip", {"2", "desk"}), "2 Oak desk");
  EXPECT_EQ(text("UpLvHallEquip", {"3", "desk"}), "");
  // These kinds need a second value to look up a name. When it is missing the text is empty,
  // instead of reading past the end of the list.
  for (const char* kind : {"UpLvHallEquip", "BuyRoute", "UpLvAssToLv", "UpTGToLv", "BuildedTAStore"}) {
    EXPECT_EQ(text(kind, {"1"}), "") << kind;
  }
}

}  // namespace
