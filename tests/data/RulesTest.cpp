/*
 * Checks the rules that turn the player's state into goods counts, met or unmet conditions,
 * condition texts and system unlocks. RulesTest sets up one small game whose tables and saved
 * records refer to each other by id, and the expected numbers of its tests come from that setup. A
 * change to a table or record there can therefore move results in several tests. The unlock tests
 * go further and follow events: a broadcast reaches the listeners of a condition's kind, and an
 * unlock is then announced and saved.
 */
#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/GoodsItem.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/HallEvents.h"
#include "hall/model/TALvUserData.h"
#include "support/GameDataTest.h"
#include "worldmap/model/RouteUserDataArgs.h"
#include "worldmap/model/WorldMapEvents.h"

namespace {

using namespace EConditionType;
using testing::ElementsAre;

Condition Need(const std::string& type, const TextList& values, const std::string& key = "") {
  Condition condition;
  condition.Type = type;
  condition.Value = values;
  condition.LanID = key;
  return condition;
}

// A player in the middle of a small game.
class RulesTest : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    // R1 is the one route of S1 and is signed below, so S1 is complete. S2 also has a signed
    // route, R4, but R2, R3 and R5 keep it incomplete.
    ReplaceTable("TAStoreCfgs", R"([
        {"ID": "S1", "TravelRouteCfgs": [{"ID": "R1", "RouteLV": [{"Level": 2, "SignCoins": 900, "AwardSpotScore": 7}]}]},
        {"ID": "S2", "TravelRouteCfgs": [{"ID": "R2"}, {"ID": "R3"}, {"ID": "R4", "RouteLV": [{"Level": 1, "SignCoins": 50}]}, {"ID": "R5"}]}])");
    // The record below owns D1, D6 and Road. Two of them are desks, which is why a desk amount of
    // 2 is met and 3 is not; Road is of the type Outside and does not count.
    ReplaceTable("ViewEquipCfgs", R"([
        {"ID": "D1", "DecType": "Desk1", "ViewEquipType": "TravelHall", "EquipLVs": [{"ID": "L", "Level": 2, "NameID": "Oak desk"}]},
        {"ID": "D2", "DecType": "Desk2", "ViewEquipType": "TravelHall"}, {"ID": "D3", "DecType": "Desk3", "ViewEquipType": "TravelHall"},
        {"ID": "D4", "DecType": "Desk4", "ViewEquipType": "TravelHall"}, {"ID": "D5", "DecType": "Desk5", "ViewEquipType": "TravelHall"},
        {"ID": "D6", "DecType": "Desk6", "ViewEquipType": "TravelHall"}, {"ID": "Road", "DecType": "Road", "ViewEquipType": "Outside"}])");
    ReplaceTable("RoleCfgs", R"([{"ID": "Role", "NameID": "Ann"}])");
    ReplaceTable(
        "CustomerCfgs",
        R"([{"ID": "C", "RoleID": "Role", "CusRelationCfgs": [{"Lv": 1, "LikeabilityEnd": 10}, {"Lv": 2, "LikeabilityStart": 10, "LikeabilityEnd": 20}]}])");
    ReplaceTable("InBagItemCfgs", R"([{"ID": "goods_guide_G", "DefaultAmount": 5}])");
    // Reaching the top takes 2 + 3 pieces of goods_guide_G, exactly the default amount of 5. The 9
    // of another goods and the 50 listed at level 3 do not count towards it.
    ReplaceTable("TGCfgs", R"([
        {"ID": "G", "RoleID": "Role", "Tags": ["CanRecruit"], "RarityID": "Gold", "TGLevel": [
            {"Level": 1, "UpLvConsume": [{"GoodsID": "goods_guide_G", "GoodsCount": 2}, {"GoodsID": "x", "GoodsCount": 9}]},
            {"Level": 2, "UpLvConsume": [{"GoodsID": "goods_guide_G", "GoodsCount": 3}]},
            {"Level": 3, "UpLvConsume": [{"GoodsID": "goods_guide_G", "GoodsCount": 50}]}]},
        {"ID": "H", "Tags": ["CanRecruit"], "RarityID": "Jade"}])");
    ReplaceTable("TourneyCfgs",
                 R"([{"ID": "T", "NameID": "Cup", "RoundCfgs": [{"ID": "T2", "Order": 2, "WinRankDesID": "Top 4"}]}])");

    // Status 3 is a signed route, so R4 and R1 make two signed ones. Four routes count as found,
    // since R5 has no status. R3 has a level without being signed, which shows that a level alone
    // does not meet NeedSignRouteLv.
    FillRecord("RouteUserData", R"({"m_RouteDataD": {
        "R4": {"m_RouteId": "R4", "m_Status": 3, "m_Lv": 1}, "R1": {"m_RouteId": "R1", "m_Status": 3, "m_Lv": 2},
        "R2": {"m_RouteId": "R2", "m_Status": 1}, "R3": {"m_RouteId": "R3", "m_Status": 2, "m_Lv": 1}, "R5": {"m_RouteId": "R5"}}})");
    FillRecord("TALvUserData", R"({"m_Lv": 7})");
    FillRecord("AffectUserData", R"({"m_MainTAScore": 30, "m_PerMinOnlineOrder": 40})");
    FillRecord("CustomerUserData", R"({"m_CusUserD": {"C": {"m_Id": "C", "m_Likability": 20}}})");
    // B has no level and so is not counted: an amount of 1 is met and 2 is not.
    FillRecord("AssistantUserData", R"({"m_AssistantDataD": {"A": {"id": "A", "lv": 1}, "B": {"id": "B"}}})");
    FillRecord("TGUserData", R"({"m_TGInfoD": {"G": {"m_ID": "G", "m_Lv": 3}}})");
    FillRecord("TourneyUserData", R"({"m_TourneyUserDataArgsL": {"T": {"m_CfgID": "T", "m_BestRound": 2}}})");
    FillRecord(
        "ViewEquipUserData",
        R"({"m_EquipDataL": [{"m_ID": "D1", "m_Lv": 2}, {"m_ID": "D6", "m_Lv": 1}, {"m_ID": "Road", "m_Lv": 1}]})");
  }
};

TEST_F(RulesTest, CountFormulas) {
  // Fractions are rounded up: 0.5 x level 7 is 3.5 and gives 4. OfflineMultiple works on the 40
  // orders per minute: 1.5 x 40 is 60 and is lifted to the lower limit 100, while 3.75 x 40 gives
  // 150. An empty type or None keeps the plain count 99, an unknown word falls back to the first
  // value, and the number 9 gives 0. A result too large for 32 bits stops at 2147483647.
  const std::tuple<std::string, TextList, int64_t> cases[] = {
      {"", {"5"}, 99},
      {"None", {"5"}, 99},
      {"Unknown", {"5"}, 5},
      {"9", {"5"}, 0},
      {"OfflineMultiple", {"1.5", "100"}, 100},
      {"OfflineMultiple", {"3.75", "100"}, 150},
      {"TALvRatioAndLowerLimit", {"0.5", "3"}, 4},
      {"3", {"0.5", "2"}, 9},
      {"AAddBMultFindRoute", {"1e12"}, 2147483647},
      {"Func5", {"1", "2", "3"}, 27},
      {"Func5", {}, 0},
      {"BestBuffSignPriceMult", {"0.3"}, 16},  // 0.3 x 50 in single precision
  };
  for (const auto& [type, arguments, count] : cases) {
    GoodsItem goods("goods", 99);
    goods.CountType = type;
    goods.Value = arguments;
    EXPECT_EQ(goods.GetGoodsCount(), std::to_string(count)) << type;
  }

  // The live goods compute their count at each call and follow the level from 7 to 9. The
  // converted copy holds the 7 it had when it was made, so it must be taken before the record
  // changes.
  const GoodsItem live("goods", {"1"}, EGoodsCountType::TALvRatioAndLowerLimit), frozen = live.ConvertToNoneCountType();
  FillRecord("TALvUserData", R"({"m_Lv": 9})");
  EXPECT_EQ(live.Count(), 9);
  EXPECT_EQ(frozen.Count(), 7);
  // With the type None the values are not used for the count, so "5" does not make these goods
  // count as five.
  EXPECT_TRUE(GoodsItem("goods", {"5"}, EGoodsCountType::None).IsEmptyGoods());
}

TEST_F(RulesTest, EachConditionHoldsUpToItsBoundary) {
  // The first list of a row meets the condition and the second does not, mostly by one step past
  // the limit. A missing value, as in the NeedTravelAgencyLv row, asks for nothing and is met.
  const std::tuple<const char*, TextList, TextList> metAndUnmet[] = {
      {NeedPraise, {"30"}, {"31"}},
      {NeedHallEquipLv, {"D1", "2"}, {"D1", "3"}},
      {NeedOutsideEquipLv, {"Road", "1"}, {"Road", "2"}},
      {NeedTravelAgencyLv, {}, {"8"}},
      {NeedSignRouteLv, {"R1", "2"}, {"R1", "3"}},
      {NeedSignRouteLv, {"R4", "1"}, {"R3", "1"}},
      {TravelAgencyLvRange, {"7", "7"}, {"3", "6"}},
      {UnlockCus, {"C"}, {"Stranger"}},
      {CusRelationLv, {"C", "2", "2"}, {"C", "1", "1"}},  // at the likability cap
      {CusRelationLv, {"C", "0", "9"}, {"Stranger", "0", "9"}},
      {NeedAssAmount, {"1"}, {"2"}},
      {NeedTGAmount, {"1"}, {"2"}},
      {NeedSignDeskAmount, {"2"}, {"3"}},
      {NeedTAStoreAllSpotSign, {"S1"}, {"S2"}},
      {NeedSpotScore, {"7"}, {"8"}},
      {NeedSignSpotCount, {"2"}, {"3"}},
      {NeedTGDebrisCanMaxLv, {"G"}, {"Stranger"}},
      {NeedRecruitTGQuality, {"Gold"}, {"Jade"}},
      {NeedTourneyBestRank, {"T", "2"}, {"T", "3"}},
      {NeedFindRouteInRange, {"4", "4"}, {"5", "9"}},
  };
  for (const auto& [type, met, unmet] : metAndUnmet) {
    EXPECT_TRUE(ConditionHelper::IsMeetCondition(Need(type, met))) << type;
    EXPECT_FALSE(ConditionHelper::IsMeetCondition(Need(type, unmet))) << type;
  }
  SetGoods("goods_guide_G", 4);
  // One piece below the 2 + 3 needed is already too few.
  EXPECT_FALSE(ConditionHelper::IsMeetCondition(NeedTGDebrisCanMaxLv, "G"));
}

TEST_F(RulesTest, AListReportsItsFirstUnmetConditionAndAllAfterIt) {
  std::vector<Condition> notMeets;
  EXPECT_TRUE(ConditionHelper::IsMeetCondition({Need("", {}), Need("NULL", {}), Need("Nil", {})}, notMeets));
  // PleaseWaite is unmet, and the condition after it is reported as well, while the empty one
  // before it is not. That there are exactly two entries also shows that the met list above left
  // none behind.
  EXPECT_FALSE(ConditionHelper::IsMeetCondition({Need("", {}), Need(PleaseWaite, {}), Need("nil", {})}, notMeets));
  EXPECT_THAT(notMeets,
              ElementsAre(testing::Field(&Condition::Type, PleaseWaite), testing::Field(&Condition::Type, "nil")));

  // Kinds are matched with their case, so "needpraise" is unknown: the check reports an error and
  // counts as unmet, and the text comes out empty.
  const ExpectedError test("未查询到条件类型为:needpraise"), text("条件 转换为 文本 失败,condition=needpraise");
  EXPECT_FALSE(ConditionHelper::IsMeetCondition("needpraise", "0"));
  EXPECT_EQ(ConditionHelper::ConvertToString(Need("needpraise", {}), ""), "");
}

TEST_F(RulesTest, ConditionTextsTakeTheirKindsArguments) {
  // Placeholders without an argument stay in the text as they are. A value that is no number reads
  // as 0, and an unknown id leaves its name empty. NeedSignSpotCount gives the wanted 5 and then
  // the 2 signed so far; the tourney row finds "Top 4" through the round with order 2.
  const std::pair<Condition, std::string> cases[] = {
      {Need(NeedPraise, {"x"}), "0|{1}|{2}"},
      {Need(NeedHallEquipLv, {"D1", "2"}), "Oak desk|2|{2}"},
      {Need(NeedHallEquipLv, {"Missing", "2"}), "|2|{2}"},
      {Need(CusRelationLv, {"C", "1", "2"}), "Ann|1|2"},
      {Need(NeedSignSpotCount, {"5"}), "5|2|{2}"},
      {Need(NeedTGDebrisCanMaxLv, {"G"}), "Ann|{1}|{2}"},
      {Need(NeedTourneyBestRank, {"T", "2"}), "Cup|Top 4|{2}"},
      {Need(NeedTAStoreAllSpotSign, {"Unplaced"}), "|{1}|{2}"},
  };
  for (const auto& [condition, text] : cases)
    EXPECT_EQ(ConditionHelper::ConvertToString(condition, "{0}|{1}|{2}"), text);
  // An empty template makes the condition use its default text.
  EXPECT_THAT(ConditionHelper::ConvertToString(Need(NeedTravelAgencyLv, {"12"}), ""), testing::HasSubstr("level 12"));
  EXPECT_EQ(ConditionHelper::GetDefaultLanID(Need(NeedSignRouteLv, {"R1", "1"})), "ConditionText_UI_1005_F1");
  EXPECT_EQ(ConditionHelper::GetDefaultLanID(Need(NeedSignRouteLv, {"R1", "2"})), "ConditionText_UI_1005_F2");
}

TEST_F(RulesTest, UnlockListenersHearOnlyTheirKind) {
  ReplaceTable("SystemUnlockCfgs", R"([
      {"ID": "Routes", "Unlock": [{"Type": "NeedSignSpotCount"}]}, {"ID": "Hall", "Unlock": [{"Type": "NeedHallEquipLv"}]},
      {"ID": "Desks", "Unlock": [{"Type": "NeedSignDeskAmount"}]}, {"ID": "Street", "Unlock": [{"Type": "NeedOutsideEquipLv"}]},
      {"ID": "Score", "Unlock": [{"Type": "NeedPraise"}]}])");
  static std::string heard;
  const ExpectedError unwatched("未处理的解锁条件:NeedPraise");
  // Keeps the actions so that RemoveListener can later be given the same one that was added.
  std::map<std::string, Action<>> actions;
  for (const std::string id : {"Routes", "Hall", "Desks", "Street", "Score"}) {
    SystemUnlockHelper::AddListenerByCondition(
        id, actions[id] = [id] { heard += id; });
  }
  // Returns the ids heard during one broadcast and empties the string, so that one check does not
  // see the ids of the one before.
  const auto hearers = [](const auto& event, const auto& payload) {
    MEventCentre::Broadcast(event, payload);
    return std::exchange(heard, "");
  };
  EXPECT_EQ(hearers(MEventType::OnRouteStatusChangedArgs, OnRouteStatusChangedArgs{"R1", ERouteStatus::OpenUp}), "");
  EXPECT_EQ(hearers(MEventType::OnRouteStatusChangedArgs, OnRouteStatusChangedArgs{"R1", ERouteStatus::Sign}),
            "Routes");
  // D1 is both hall equipment and a desk, so two listeners answer, in the order they were added.
  // Street listens to the same event but ignores it.
  EXPECT_EQ(hearers(MEventType::OnViewEquipLvChangeArgs, OnEquipLvChangeArgs{"D1"}), "HallDesks");
  EXPECT_EQ(hearers(MEventType::OnViewEquipLvChangeArgs, OnEquipLvChangeArgs{"Road"}), "Street");
  SystemUnlockHelper::RemoveListener("Hall", actions["Hall"]);
  EXPECT_EQ(hearers(MEventType::OnViewEquipLvChangeArgs, OnEquipLvChangeArgs{"D1"}), "Desks");
  // Desks and Street remain; Score added no listener, as its kind is reported as unhandled.
  EXPECT_EQ(MEventCentre::ListenerCount(MEventType::OnViewEquipLvChangeArgs), 2);
}

using UnlockTest = GameDataTest;

TEST_F(UnlockTest, IsSavedAtItsEventAlsoAfterARestart) {
  const std::string level3 = R"("Unlock": [{"Type": "NeedTravelAgencyLv", "Value": ["3"]}])";
  ReplaceTable("SystemUnlockCfgs",
               R"([{"ID": "Free", )" + level3 + R"(}, {"ID": "Priced", "Consume": [{}], )" + level3 + "}]");
  SaveAndReload();
  GameDataMgr::Instance()->OnConfigLoaded();
  // The explicit OnConfigLoaded call must not add a second listener, or the unlocks would be
  // handled twice.
  EXPECT_EQ(MEventCentre::ListenerCount(MEventType::OnGameInited_NoArgs), 1);
  static std::vector<std::string> announced;
  MEventCentre::AddListener<OnCommonStringArgs>(MEventType::OnSystemUnlockArgs,
                                                [](const auto& id) { announced.push_back(id.msg); });
  MEventCentre::Broadcast(MEventType::OnGameInited_NoArgs);
  EXPECT_FALSE(SystemUnlockHelper::CheckIsUnlock("Free"));
  EXPECT_TRUE(SystemUnlockHelper::CheckIsUnlock("WithoutRow"));

  // Level 3 meets both rows, and level 4 meets them again without a second announcement. Priced
  // has a Consume entry: it reads as unlocked by its condition but is not announced.
  GameDataMgr::_TALvUserData()->SetLv(3);
  GameDataMgr::_TALvUserData()->SetLv(4);
  EXPECT_TRUE(SystemUnlockHelper::CheckIsUnlock("Priced"));
  EXPECT_THAT(announced, ElementsAre("Free"));

  // Wiping the level separates the two kinds. Free stays unlocked because its unlock was saved,
  // while Priced is judged by its condition again and is locked.
  FillRecord("TALvUserData", "{}");
  SaveAndReload();
  EXPECT_TRUE(SystemUnlockHelper::CheckIsUnlock("Free"));
  EXPECT_FALSE(SystemUnlockHelper::CheckIsUnlock("Priced"));
}

}  // namespace
