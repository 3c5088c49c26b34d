/*
 * Plays a cup from entry to its last win and checks the rounds and stations drawn, the targets,
 * the saved text and what a win pays. The helpers work on the one tourney record that GameDataMgr
 * holds, so a second Enter in a test meets the wins and used-up first awards of the first.
 * TourneyTest and the settlement tests put a small cup of two rounds, Heat and Final, in place of
 * the tables; DefaultTourneyTest replaces none. Rounds exist only once the cup is reported and its
 * schedule spawned, so Enter comes before anything that touches a round.
 */
#include "tourney/model/TourneyUserData.h"

#include "core/Collections.h"
#include "core/JsonUtil.h"
#include "support/SmallWorldTest.h"
#include "tourguides/model/TGCfgs.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Round = TourneyUserData::Round;
using enum ETourneyEleType;

namespace {

Shared<TourneyUserData> Tourney() { return GameDataMgr::_TourneyUserData(); }

// Returns the rounds as stored, the highest Order first: front() is played last and back() first.
// Calling it during an unfinished run draws the rounds anew.
std::vector<Round> Enter(const std::string& cupId) {
  Tourney()->ReportTourney(cupId);
  Tourney()->SpawnTourneySchedule();
  return Tourney()->inRaceData()->GetAllInRaceRoundDataL();
}

std::vector<std::string> Awards(const std::vector<Round>& rounds) {
  return _Select(rounds, [](const Round& round) {
    return fmt::format("{} {} {}", EnumName(round->awardType()), round->awardCfgID(), round->awardAmount());
  });
}

}  // namespace

class TourneyTest : public SmallWorldTest {
 protected:
  void SetUpTables() override {
    SmallWorldTest::SetUpTables();
    Tune(R"({"TourneyRoundCD": 30})");
    ReplaceTable("TourneyTAStoreCfgs", R"([{"ID": "Track", "TAStoreID": "S1"}])");
    ReplaceTable("TourneySkillCfgs", R"([{"ID": "Piece", "SkillReleaseType": "Ele", "Args": ["2"]},
                                         {"ID": "Card", "SkillReleaseType": "StationCard"}])");
    UseCup(R"(["Track"])");
  }

  // The venues go in as a JSON array, and extraRound is pasted right behind Heat, so it brings its
  // own leading comma. Final is listed first but has the higher Order, so Heat being played first
  // has to come from Order and not from the place in the table.
  static void UseCup(const std::string& venues, const std::string& extraRound = "") {
    ReplaceTable("TourneyCfgs", R"([{"ID": "Cup", "TourneyTAStorePools": )" + venues + R"(,
      "EnemyTACfgs": [{"ID": "Rival"}], "RoundCfgs": [
        {"ID": "Final", "Order": 2, "FirstAwardUnlockEquipLvID": "Bus_5"},
        {"ID": "Heat", "Order": 1, "FirstAwardGoodsID": "gold", "FirstAwardGoodsNum": 9, "AwardGoodsID": "tin",
         "AwardGoodsNum": 2, "TargetArgA": "20", "TargetArgB": "3", "TargetArgC": "-1"})" +
                                    extraRound + "]}]");
  }

  // Ends only because winning the last round clears inRaceData.
  static void WinEveryRound() {
    while (const auto run = Tourney()->inRaceData()) Tourney()->WinRound(run->GetNextCompeteData());
  }
};

TEST_F(TourneyTest, ARunIsStoredFinalFirstAndPlayedInOrder) {
  EXPECT_THAT(Awards(Enter("Cup")), ElementsAre("Equip Bus_5 1", "Goods gold 9"));
  SaveAndReload();
  const auto run = Tourney()->inRaceData();
  const auto rounds = run->GetAllInRaceRoundDataL();
  const Round final = rounds.at(0), heat = rounds.at(1);
  EXPECT_EQ(run->GetNextCompeteData(), heat);
  EXPECT_EQ(heat->startTime(), Now());
  // Only the round that is next has a start time. Final gets its own when Heat is won, later by
  // the 30 set for TourneyRoundCD.
  EXPECT_EQ(final->startTime(), 0);

  Tourney()->SetCurRoundTourneyPlayerTG("Heat", "TG1");
  Tourney()->ChangeStatus(heat, ETourneyRoundStatus::UnderWay);
  Tourney()->SetRoundPlayerData(heat, MakeShared<TourneySideUserDataArgs>(false));
  heat->stationDataL().at(0)->SetEnemyIsTrriger();
  Tourney()->RestartRound(heat);
  EXPECT_EQ(run->GetCurCompeteData(), heat);
  EXPECT_FALSE(heat->selfData() || heat->stationDataL().at(0)->enemyIsTrriger());

  Tourney()->WinRound(heat);
  EXPECT_TRUE(run->CheckTGIsSelect("TG1"));
  EXPECT_EQ(final->startTime(), Now() + 30);
  Tourney()->WinRound(final);
  EXPECT_FALSE(Tourney()->inRaceData());
  EXPECT_EQ(Tourney()->GetTourneyData("Cup")->bestRound(), 2);
  // The first run used up both first awards. Final's row names no other award, so it pays nothing,
  // while Heat falls back to its 2 tin.
  EXPECT_THAT(Awards(Enter("Cup")), ElementsAre("Goods  0", "Goods tin 2"));
}

TEST_F(TourneyTest, ARoundAddedLaterPaysItsFirstAwardOnce) {
  Enter("Cup");
  WinEveryRound();
  UseCup(R"(["Track"])", R"(, {"ID": "Encore", "Order": 3, "FirstAwardGoodsID": "gem", "FirstAwardGoodsNum": 1})");
  // Encore has the highest Order and so comes to the front. Its first award is still open although
  // the cup was won before, because that is remembered for each round and not for the cup.
  EXPECT_EQ(Enter("Cup").front()->awardCfgID(), "gem");
  WinEveryRound();
  EXPECT_EQ(Enter("Cup").front()->awardCfgID(), "");
}

TEST_F(TourneyTest, StationsAlternateAndRepeatTheLastCardOfAShortDeck) {
  // A set keeps the distinct layouts in alphabetical order, which is the order the list below
  // relies on. Both must turn up within 20 draws; were they equally likely, one would be missing
  // about once in 500,000 runs.
  std::set<std::string> layouts;
  for (int draw = 0; draw < 20; ++draw) {
    std::string layout;
    const Round round = Enter("Cup").front();
    for (const auto& station : round->stationDataL()) {
      layout += EnumName(station->stationType());
      EXPECT_THAT(station->selfStationSkillIDL(), ElementsAre("Card", "Card", "Card"));
    }
    layouts.insert(layout);
  }
  EXPECT_THAT(layouts, ElementsAre("SpotServiceService", "SpotServiceSpot"));
}

TEST_F(TourneyTest, SurvivesGapsInTheTables) {
  EXPECT_EQ(GameDataMgr::TourneySkillCfgs()->GetConfig("Piece")->IntArg(1), 0);
  ReplaceTable("TourneySkillCfgs", "[]");
  EXPECT_THAT(Enter("Cup").front()->stationDataL().at(0)->enemyStationSkillIDL(), IsEmpty());
  // No store row has this ID: the rounds are still drawn, only without stations.
  UseCup(R"(["Nowhere"])");
  EXPECT_THAT(Enter("Cup").front()->stationDataL(), IsEmpty());

  UseCup("[]");
  ExpectedError refused("cannot be played");
  EXPECT_FALSE(GameDataMgr::TourneyCfgs()->GetConfig("Cup")->CheckCanSchedule());
  EXPECT_THAT(Enter("Cup"), IsEmpty());
}

TEST_F(TourneyTest, TargetsFallWithTheGuidesPropertiesAndCapWhatIsCleared) {
  TourneySideUserDataArgs side(false);
  EXPECT_EQ(side.GetTargetProgress(), 0);
  side.SetTarget(Enter("Cup").back()->CaluteTargetByTG("Cup", "TG1", 1));
  EXPECT_EQ(side.targetDic(), (TourneyEleCounts{{Property1, 4}, {Property2, 0}})) << "a negative target is dropped";

  // Of the 4 Property1 wanted, 3 make 0.75; Property2 wants 0 and Property4 has no target, so
  // their 5 each add nothing. Three more Property1 make 6 but count as 4, so the progress stops at
  // 1 and the remainder at 0 instead of -2.
  side.AddEliminate({{Property1, 3}, {Property2, 5}, {Property4, 5}});
  EXPECT_EQ(side.GetTargetProgress(), 0.75f);
  side.AddEliminate({{Property1, 3}});
  EXPECT_EQ(side.GetTargetProgress(), 1);
  EXPECT_EQ(side.GetRemainTarget(Property1), 0);
}

// Works on a bare row without tables. The first two cases share their arguments: property 3 gives
// 4, while property 20 ends at the floor of 1 in TargetArgC. A zero in TargetArgB, or text that is
// no number, must still give a result.
TEST(TourneyRoundTest, ATargetFallsWithThePropertyDownToItsFloor) {
  const std::tuple<const char*, const char*, const char*, int64_t, int64_t> cases[] = {
      {"10", "2", "1", 3, 4},
      {"10", "2", "1", 20, 1},
      {"10", "0", "2.5", 3, 3},
      {"10", "x", "", 3, 0},
  };
  for (const auto& [a, b, c, property, target] : cases) {
    TourneyRoundCfgs round;
    round.TargetArgA = a, round.TargetArgB = b, round.TargetArgC = c;
    EXPECT_EQ(round.GetPropertyEliminateTarget(property), target) << a << " " << b << " " << c << " " << property;
  }
}

TEST_F(TourneyTest, SavesExactlyItsKeys) {
  Tourney()->ReportTourney("Cup");
  Tourney()->GetTourneyData("Cup")->RecordWin("Heat", 1);
  // Without a spawned schedule the run has no rounds, yet the cup's record lists Final although
  // only Heat was won. EndsWith leaves room for keys ahead of these; from there on names and order
  // must match exactly.
  EXPECT_THAT(RecordJson("TourneyUserData"),
              testing::EndsWith(R"("m_IsShowNotSkillStationTip":true,"m_NextMatchTime":0,)"
                                R"("m_InRaceData":{"m_TourneyCfgID":"Cup","m_InRaceRoundDataDic":{}},)"
                                R"("m_TourneyUserDataArgsL":{"Cup":{"m_CfgID":"Cup","m_BestRound":1,)"
                                R"("m_TourneyRoundUserDataArgsL":{)"
                                R"("Final":{"m_CfgID":"Final","m_IsGetFirstAward":false,"isGetFirstAward":false},)"
                                R"("Heat":{"m_CfgID":"Heat","m_IsGetFirstAward":true,"isGetFirstAward":true}}}}})"));
  // This key is written beside m_IsGetFirstAward but not read back: on its own it leaves the flag
  // false.
  EXPECT_FALSE(JsonUtil::FromJson<TourneyRoundUserDataArgs>(R"({"isGetFirstAward":true})")->isGetFirstAward());

  TourneyInRaceRoundUserDataArgs round("Heat", "Track", "Rival", std::nullopt, ETourneyAwardType::Equip, "Bus_5", 1);
  round.SetEnemyData(MakeShared<TourneySideUserDataArgs>(true));
  round.enemyData()->SetTarget({{Property3, 4}});
  round.enemyData()->SetGridData(TourneyGridUserDataArgs(1, 2, "Property2"));
  // Replaces the cell set just before, as both lie at 1, 2: m_GridDataL ends up with one entry.
  round.enemyData()->SetGridData(TourneyGridUserDataArgs(1, 2));
  round.SetStationDataL({MakeShared<TourneyStationUserDataArgs>()});
  EXPECT_EQ(JsonUtil::ToJson(round),
            R"({"m_AwardType":1,"m_Status":-1,"m_Result":-1,"m_StartTime":0,"m_AwardAmount":1,"m_CfgID":"Heat",)"
            R"("m_CompeteTourneyTAStoreID":"Track","m_CompeteTAID":"Rival","m_CompeteRoleID":null,"m_PlayerTGID":"",)"
            R"("m_AwardCfgID":"Bus_5","m_SelfData":null,"m_EnemyData":{"m_IsEnemy":true,"m_ActionPoint":0,)"
            R"("m_SpawnXEleAddSkill":0,"m_TargetDic":{"2":4},"m_EliminateDic":{},)"
            R"("m_GridDataL":[{"m_X":1,"m_Y":2,"m_EleType":3,"m_EleStatus":0,"m_SkillID":""}]},)"
            R"("m_StationDataL":[{"m_SelfIsTrriger":false,"m_EnemyIsTrriger":false,"m_StationType":0,"m_CfgID":"",)"
            R"("m_SelfStationSkillIDL":[],"m_EnemyStationSkillIDL":[]}]})");
}

class DefaultTourneyTest : public GameDataTest {};

TEST_F(DefaultTourneyTest, EveryCupSchedulesFiveWinnableRoundsOfThreeStations) {
  GameDataMgr::SpawnAreaCfgs()->SpawnAreaOrderPlace("", "");
  for (const auto& cup : GameDataMgr::TourneyCfgs()->datas) {
    const auto rounds = Enter(cup->ID);
    EXPECT_EQ(rounds.size(), 5);
    for (const Round& round : rounds) {
      SCOPED_TRACE(round->cfgID());
      const auto row = cup->GetTourneyRoundCfg(round->cfgID());
      const auto targets = _ToList(round->CaluteTargetByTG(cup->ID, row->TGID, row->TGLV));
      // Negative targets are dropped from the result, so finding 3 also shows that none fell below
      // zero.
      EXPECT_THAT(targets, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Gt(0))));
      EXPECT_EQ(round->stationDataL().size(), 3);
    }
  }
}

class TourneySettlementTest : public TourneyTest {
 protected:
  void SetUpTables() override {
    TourneyTest::SetUpTables();
    // The cap of 20 gold decides the tests below: a doubled award of 18 fits an empty bag, while 9
    // on top of 15 would make 24 and is refused.
    ReplaceTable("InBagItemCfgs", R"([{"ID": "goods_money"}, {"ID": "gold", "TotalCount": 20}, {"ID": "tin"}])");
  }

  // Brings a round to where SettleWin can judge it, without settling it, and returns it so that
  // the call can stand among another's arguments.
  static Round Play(const Round& round, ETourneyRoundResult result) {
    Tourney()->ChangeStatus(round, ETourneyRoundStatus::UnderWay);
    round->SetResult(result);
    return round;
  }
  static std::string Saved() { return RecordJson("TourneyUserData") + RecordJson("InBagItemUserData"); }
};

TEST_F(TourneySettlementTest, OnlyTheWonRoundUnderWayIsSettledAndARefusalChangesNothing) {
  const std::vector<Round> rounds = Enter("Cup");
  const Round final = rounds.at(0), heat = rounds.at(1);
  // The arguments are evaluated before the snapshot is taken, so Play's changes are already in it
  // and only SettleWin can make a difference.
  const auto expectRefused = [&](const Round& round, const char* why) {
    const std::string before = Saved();
    const TourneyWinSettlement settlement = Tourney()->SettleWin(round, ETourneyClaim::Award);
    EXPECT_FALSE(settlement) << why;
    EXPECT_THAT(settlement.granted, IsEmpty()) << why;
    EXPECT_EQ(Saved(), before) << why;
  };
  expectRefused(nullptr, "no round");
  expectRefused(heat, "not under way");
  expectRefused(Play(heat, ETourneyRoundResult::Lost), "lost");
  expectRefused(final, "another round is under way");

  Play(heat, ETourneyRoundResult::Won);
  const TourneyWinSettlement won = Tourney()->SettleWin(heat, ETourneyClaim::DoubleAward);
  EXPECT_TRUE(won);
  // Doubling changes the payout and not the round, whose own award still says 9 while 18 reach the
  // bag.
  EXPECT_THAT(Awards({heat}), ElementsAre("Goods gold 9"));
  EXPECT_EQ(Goods("gold"), 18);
  ASSERT_EQ(won.granted.size(), 1);
  EXPECT_EQ(won.granted.front().GoodsID, "gold");
  EXPECT_EQ(won.granted.front().Count(), 18);
  EXPECT_EQ(heat->status(), ETourneyRoundStatus::Won);
  EXPECT_EQ(final->startTime(), Now() + 30);
  expectRefused(heat, "settled already");

  const TourneyWinSettlement equipped =
      Tourney()->SettleWin(Play(final, ETourneyRoundResult::Won), ETourneyClaim::Award);
  EXPECT_TRUE(equipped);
  EXPECT_THAT(equipped.granted, IsEmpty()) << "the equipment unlocks by itself";
  EXPECT_FALSE(Tourney()->inRaceData());
  EXPECT_EQ(Tourney()->GetTourneyData("Cup")->bestRound(), 2);
  expectRefused(final, "the run is over");
}

TEST_F(TourneySettlementTest, AnAwardTheBagRefusesIsNotPassedOnButTheWinStands) {
  const Round heat = Enter("Cup").at(1);
  // The refusal is all or nothing: the bag stays at 15 and is not filled up to 20. The first award
  // counts as taken all the same, so the next run offers Heat's 2 tin.
  SetGoods("gold", 15);
  const TourneyWinSettlement settlement =
      Tourney()->SettleWin(Play(heat, ETourneyRoundResult::Won), ETourneyClaim::Award);
  EXPECT_TRUE(settlement);
  EXPECT_TRUE(settlement.awardRefused);
  EXPECT_THAT(settlement.granted, IsEmpty());
  EXPECT_EQ(Goods("gold"), 15);
  EXPECT_EQ(heat->status(), ETourneyRoundStatus::Won);
  EXPECT_TRUE(Tourney()->GetTargetTourneyRoundData("Cup", "Heat")->isGetFirstAward());

  const Round next = Enter("Cup").at(1);
  const TourneyWinSettlement nothing =
      Tourney()->SettleWin(Play(next, ETourneyRoundResult::Won), ETourneyClaim::Nothing);
  EXPECT_TRUE(nothing);
  EXPECT_FALSE(nothing.awardRefused);
  EXPECT_EQ(Goods("tin"), 0) << "nothing was claimed";
}

// Both sides' targets come from one formula, so the round is won by play only where strength moves them well apart.
TEST_F(DefaultTourneyTest, AStrongerGuideClearsFarFewerPiecesThanTheRival) {
  for (const auto& cup : GameDataMgr::TourneyCfgs()->datas) {
    for (const auto& row : cup->RoundCfgs) {
      SCOPED_TRACE(row->ID);
      const auto rival = GameDataMgr::TGCfgs()->GetConfig(row->TGID)->GetCfgByLevel(row->TGLV);
      // The rival's own strength is the yardstick. In a round of Order 1 the target there is 10: a
      // third more strength must bring it to 7 or less, a quarter less to 12 or more, and even
      // four times the strength must leave at least 3. The bounds are whole-number divisions, so
      // 7.5 becomes 7.
      const int64_t even = rival->GetProperty(ETGPropertyType::Property1);
      const int64_t target = row->GetPropertyEliminateTarget(even);
      EXPECT_EQ(target, 10 + row->Order - 1);
      EXPECT_LE(row->GetPropertyEliminateTarget(even * 4 / 3), target * 3 / 4);
      EXPECT_GE(row->GetPropertyEliminateTarget(even * 3 / 4), target * 6 / 5);
      EXPECT_GE(row->GetPropertyEliminateTarget(even * 4), target / 3);
    }
  }
}
