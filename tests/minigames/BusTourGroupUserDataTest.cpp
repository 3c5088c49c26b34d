/*
 * Checks the saved record of the bus tour through a whole trip: seats, store status, stations with
 * their boards and targets, power, and the paying out at the end. A trip is started first, its
 * stations are then reached one by one, and only a trip marked as ended can be collected. The
 * tests share the small test world, in which R1 is already signed while R2 and R3 are not. Several
 * compare the record as JSON, so that a change in any saved field shows up.
 */
#include "minigames/bustour/model/BusTourGroupUserData.h"

#include "core/JsonUtil.h"
#include "drive/UiStage.h"
#include "hall/model/AffectUserData.h"
#include "support/SmallWorldTest.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/screens/Notification_ServiceSkill.h"

using Station = InBusTourGroupStationDataArgs;
using StationType = EInBusTourGroupStationType;

class BusTourTest : public SmallWorldTest {
 protected:
  // Asks for the record at each call, so that a test reads the reloaded one after SaveAndReload.
  static Shared<BusTourGroupUserData> Bus() { return GameDataMgr::_BusTourGroupUserData(); }

  // Starts a trip from store S1 with 3 power and one spot stop for each route, in the given order.
  // An empty list gives a trip without stops, enough for tests that need only a running trip.
  static void StartTrip(const std::vector<std::string>& routeIds) {
    CurInBusTourGroupDataArgs::Stations stations;
    for (const std::string& routeId : routeIds) stations.push_back(MakeShared<Station>(StationType::Spot, routeId));
    Bus()->StartBusTourGroup("TG1", "S1", 3, stations);
  }

  // Marks the station as reached and returns it. Tests call it again for a station already
  // reached, which must leave the board that station has as it is.
  static Shared<Station> Reach(size_t index) {
    const auto station = Bus()->curInBusTourGroupData()->inBusTourGroupStationDataL().at(index);
    Bus()->ChangeStationStatus(station, EBusStationStatus::Reached);
    return station;
  }

  // A cross is looked for in the last cell only, as that is where a new board puts it. The list
  // must not be empty.
  static bool HasCross(const BusTourGroupEliminateDataArgs::Cells& cells) {
    return cells.back().m_EleType == EEliminate::SpcuCross;
  }
};

TEST_F(BusTourTest, SeatsFollowTheBusCapacity) {
  GameDataMgr::_AffectUserData()->SetVehicleCusNumLimit(10);
  // The count is held between 0 and the limit of 10: -5 becomes 0, and 11 added to that becomes
  // 10.
  Bus()->SetInBusCusNum(-5);
  EXPECT_EQ(Bus()->inBusCusNum(), 0);
  Bus()->AddInBusCusNum(11);
  EXPECT_EQ(Bus()->inBusCusNum(), 10);
  EXPECT_TRUE(Bus()->CheckInBusCusIsLimit());
}

TEST_F(BusTourTest, TheRecordIsMarkedOnlyWhenTheBusChanges) {
  GameDataMgr::_AffectUserData()->SetVehicleCusNumLimit(10);
  Bus()->SetInBusCusNum(10);
  // The bus starts full, so adding 3 is cut back to 10 and changes nothing, as does adding 0.
  // Taking 2 away leaves 8, which has to be saved. The flag is cleared in each round, or an
  // earlier mark would hide the answer.
  for (const auto& [added, saved] : {std::pair(3, false), std::pair(0, false), std::pair(-2, true)}) {
    Bus()->NeedSaveFlag = false;
    Bus()->AddInBusCusNum(added);
    EXPECT_EQ(Bus()->NeedSaveFlag, saved) << "after adding " << added;
  }
  // Ending a trip of an empty bus still saves that the trip is over.
  Bus()->SetInBusCusNum(0);
  StartTrip({});
  Bus()->NeedSaveFlag = false;
  Bus()->ResetCurInBusTourGroup();
  EXPECT_TRUE(Bus()->NeedSaveFlag);
}

TEST_F(BusTourTest, AStoreNeedsThreeSignedSpots) {
  EXPECT_EQ(Bus()->GetTAStoreStatus("Unknown"), EBusTourStoreStatus::NotAvailable);
  EXPECT_EQ(Bus()->GetTAStoreStatus("S2"), EBusTourStoreStatus::NotAvailable);
  // R1 counts as the first signed spot, so R2 makes two, still too few, and R3 makes the three
  // that are needed.
  WorldMap()->OnSignRoute("R2");
  EXPECT_EQ(Bus()->GetTAStoreStatus("S1"), EBusTourStoreStatus::TooFewSpots);
  WorldMap()->OnSignRoute("R3");
  EXPECT_EQ(Bus()->GetTAStoreStatus("S1"), EBusTourStoreStatus::New);
  // Starting a trip is enough for a store to count as toured; it need not be finished.
  StartTrip({});
  EXPECT_EQ(Bus()->GetTAStoreStatus("S1"), EBusTourStoreStatus::Toured);
}

TEST_F(BusTourTest, SavesExactlyItsKeys) {
  const auto cell = MakeShared<OneLineCellData>(1, 2, EOneLineGameCellType::End);
  Bus()->StartBusTourGroup("TG1", "S1", 3, {MakeShared<Station>(StationType::Start)});
  Bus()->SetBusTourGroupOneLineData(
      "S1", MakeShared<BusTourGroupOneLineDataArgs>(1, std::vector{cell}, BusTourGroupOneLineDataArgs::Cells()));
  // Pins the names, the order and the numbers behind the enums, since older saves are read by
  // them: a renamed key or a renumbered kind would break a player's record. Only the end of the
  // text is compared, so what comes before these keys is left open.
  EXPECT_THAT(
      RecordJson("BusTourGroupUserData"),
      testing::EndsWith(
          R"("m_IsShowNotGoTip":true,"m_InBusCusNum":0,"m_LastTGroupTAStoreID":null,"m_CurInBusTourGroupData":{)"
          R"("m_IsEnd":false,"m_IsGetStartAward":false,"m_AddPowerSkillTriggerCount":0,"m_GoodRate":0,"m_Power":3,)"
          R"("m_AdGetPowerCount":0,"m_TGCfgID":"TG1","m_TAStoreCfgID":"S1","m_AwardBagDic":{},)"
          R"("m_InBusTourGroupStationDataL":[{"m_StationType":0,"m_SkillSpawnSpcuCount":0,"m_RouteID":null,)"
          R"("m_ServiceID":null,"m_StationStatus":0,"m_EliminateData":null}]},)"
          R"("m_BusTourGroupTADataDic":{"S1":{"m_TAStoreID":"S1","m_TourGroupCount":1,"m_BestScore":0,)"
          R"("m_BusTourGroupOneLineData":{"m_GridNum":1,"m_CellData":[{"m_X":1,"m_Y":2,"m_CellType":20,)"
          R"("m_ServiceId":"","m_RouteId":""}],"m_PresetPathL":[]}}},"isShowNotGoTip":true})"));

  const BusTourGroupEliminateDataArgs board({{EEliminate::Property2, 5}}, {{0, 1, EEliminate::Goods, {"x", "2"}}});
  EXPECT_EQ(JsonUtil::ToJson(board),
            R"({"m_EliminateGridDataL":[{"m_X":0,"m_Y":1,"m_EleType":100,"m_ExtraArgs":["x","2"]}],)"
            R"("m_EliminateTargetDic":{"20":5},"m_AreadyEliminateDic":{}})");
}

TEST_F(BusTourTest, ASignedStationMakesItsBoardOnceAndResumesWithIt) {
  StartTrip({"R2", "R1"});
  // R2 is not signed, so reaching it makes no board. R1 is signed and gets one of 4 x 3, which is
  // 12 cells.
  EXPECT_FALSE(Reach(0)->eliminateData());
  Bus()->ChangeStationStatus(Reach(0), EBusStationStatus::Passed);
  const auto board = Reach(1)->eliminateData();
  EXPECT_EQ(board->eliminateGridDataL().size(), 12);
  Bus()->AddEliminateEle(board, EEliminate::Property2, 4);
  // The trip began with 3 power. Spending all of it works, and a further 1 is refused without
  // going below zero.
  EXPECT_TRUE(Bus()->ReleasePower(3));
  EXPECT_FALSE(Bus()->ReleasePower(1));

  SaveAndReload();
  EXPECT_EQ(Bus()->curInBusTourGroupData()->GetFirstNotPassStationData()->routeID(), "R1");
  EXPECT_EQ(Bus()->curInBusTourGroupData()->power(), 0);
  // The old board is still held from before the reload, with its 4 counted pieces, and serves as
  // the measure. Reaching the station again must neither draw new cells nor clear that count.
  EXPECT_EQ(JsonUtil::ToJson(Reach(1)->eliminateData()), JsonUtil::ToJson(board));
}

TEST_F(BusTourTest, TargetsShareABudgetSetByTheGuidesScore) {
  std::set<size_t> targetCounts;
  // The targets are drawn at random, so the limits are checked over a hundred draws. That is also
  // enough for both possible numbers of targets, two and three, to turn up almost surely.
  for (int draw = 0; draw < 100; ++draw) {
    const auto targets = Station::SpawnATargetData("S1", "TG1");  // 3000 / 60: a budget of 50, and a floor of 5
    int64_t total = 0;
    for (const auto& [type, count] : targets) {
      EXPECT_GT(count, 5);
      total += count;
    }
    EXPECT_THAT(total, testing::AllOf(testing::Ge(31), testing::Le(50)));
    targetCounts.insert(targets.size());
  }
  EXPECT_THAT(targetCounts, testing::ElementsAre(2, 3));
}

TEST_F(BusTourTest, OnlyTheFirstBoardOfTheFirstThreeStationsCanHoldACross) {
  StartUiStage();
  GameDataMgr::_AffectUserData()->SetSpawnBusTGroupSpcuElimateElePCT(100);
  StartTrip({"R1", "R1", "R1", "R1"});
  // The first board is made by reaching the station, so a board drawn afterwards is its second and
  // holds no cross even at a chance of 100. That draw does not replace the saved board, which
  // still shows its cross in the loop below.
  EXPECT_FALSE(HasCross(Reach(0)->SpawnAEliminateGridData("S1")));
  for (size_t index = 0; index < 4; ++index) {
    EXPECT_EQ(HasCross(Reach(index)->eliminateData()->eliminateGridDataL()), index < 3) << index;
  }
  EXPECT_TRUE(NotificationMgr::Instance()->Find<NotificationBase>(ENotificationName::Notification_ServiceSkill));
}

TEST_F(BusTourTest, TheResultPaysTheBagAndTurnsGoodRateIntoContracts) {
  const std::tuple<const char*, bool, int64_t, int64_t> cases[] = {
      {"10", false, 11, 3}, {"10", true, 22, 6}, {"0", true, 0, 6}, {"x", true, 0, 6}};
  for (const auto& [conversion, doubled, contracts, tickets] : cases) {
    Tune(fmt::format(R"({{"BusTGroupGoodRateConvertToContract": "{}"}})", conversion));
    // The bag carries over from one round to the next, so both goods are set back to zero.
    SetGoods("goods_contract", 0);
    SetGoods("goods_ticket", 0);
    StartTrip({"R1"});
    Bus()->AddGoodRate(105);
    Bus()->AddGetGoods("goods_ticket", 1);
    Bus()->AddGetGoods("goods_ticket", 2);

    Bus()->CompleteCurInBusTourGroup(doubled);
    EXPECT_EQ(Goods("goods_contract"), contracts) << conversion;
    EXPECT_EQ(Goods("goods_ticket"), tickets);
  }
  EXPECT_FALSE(Bus()->curInBusTourGroupData());
  EXPECT_EQ(Bus()->GetBusTourGroupTAStoreData("S1")->bestScore(), 105);
  EXPECT_EQ(Bus()->lastTGroupTAStoreID(), "S1");
}

TEST_F(BusTourTest, OnlyAnArrivedTripIsCollectedAndARefusalChangesNothing) {
  const auto expectRefused = [](const char* why) {
    // The snapshot is taken inside the helper, right before the attempt, so that what a test did
    // earlier does not count as a change. It covers the trip as well as the bag.
    const std::string before = RecordJson("BusTourGroupUserData") + RecordJson("InBagItemUserData");
    const BusTripCollection refused = Bus()->CollectTrip(true);
    EXPECT_FALSE(refused) << why;
    EXPECT_THAT(refused.awards, testing::IsEmpty()) << why;
    EXPECT_EQ(RecordJson("BusTourGroupUserData") + RecordJson("InBagItemUserData"), before) << why;
  };
  expectRefused("no trip");
  StartTrip({"R1"});
  Bus()->AddGetGoods("goods_ticket", 2);
  expectRefused("still on the road");

  // Until this call the trip is still on the road and cannot be collected, whatever its bag holds.
  Bus()->SetCurInBusTourGroupEnd();
  SetGoods("goods_ticket", 0);
  const BusTripCollection collected = Bus()->CollectTrip(true);
  EXPECT_TRUE(collected);
  ASSERT_EQ(collected.awards.size(), 1);
  // Two tickets, doubled. With no good rate earned there is no line for contracts, hence a single
  // award.
  EXPECT_EQ(collected.awards.front().Count(), 4);
  EXPECT_THAT(collected.refused, testing::IsEmpty());
  EXPECT_EQ(Goods("goods_ticket"), 4);
  EXPECT_FALSE(Bus()->curInBusTourGroupData());
  expectRefused("collected already");
}

TEST_F(BusTourTest, ACollectedLineTheBagRefusesIsReported) {
  StartTrip({"R1"});
  Bus()->AddGetGoods("goods_ticket", 3);
  Bus()->AddGetGoods("goods_souvenir", 1);
  Bus()->SetCurInBusTourGroupEnd();
  // The bag now takes at most 2 tickets while the trip brings 3. The line is refused as a whole
  // and not cut down to 2. It is still listed among the awards, and the souvenir after it is
  // granted as usual.
  ReplaceTable("InBagItemCfgs", R"([{"ID": "goods_money"}, {"ID": "goods_contract"},
                                    {"ID": "goods_ticket", "TotalCount": 2}, {"ID": "goods_souvenir"}])");
  const BusTripCollection collected = Bus()->CollectTrip(false);
  EXPECT_TRUE(collected);
  EXPECT_EQ(collected.awards.size(), 2);
  ASSERT_EQ(collected.refused.size(), 1);
  EXPECT_EQ(collected.refused.front().GoodsID, "goods_ticket");
  EXPECT_EQ(Goods("goods_ticket"), 0);
  EXPECT_EQ(Goods("goods_souvenir"), 1);
}
