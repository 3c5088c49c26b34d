#include "core/CoroutineMgr.h"
#include "data/GameSettings.h"
#include "drive/TourneySkillSetUp.h"
#include "support/GameTest.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/model/TourneyTuning.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Window_Tourney.h"
#include "tourney/skills/TourneyCardSkills.h"
#include "tourney/skills/TourneyEleSkills.h"
#include "ui/screens/WindowMgr.h"

using enum ETourneyEleType;

namespace {

using Rows = std::array<std::string, 4>;

// Boards are four lines, the top row first: A, B, C for the three properties, W for white, a dot for an empty cell. A
// small letter carries a skill, one per letter, so that the thief can tell them apart.
std::string SkillOf(char mark) {
  switch (mark) {
    case 'a':
      return "Tourney_Skill_1004";
    case 'b':
      return "Tourney_Skill_1005";
    case 'c':
      return "Tourney_Skill_1006";
    default:
      return "Tourney_Skill_1003";
  }
}

void Lay(TourneyGridCtrl& board, const Rows& rows) {
  for (int line = 0; line < 4; ++line) {
    for (int x = 0; x < TourneyBoard::kWidth; ++x) {
      const char mark = rows[line].at(x);
      const auto cell = board.GetTargetGrid({x, 3 - line});
      if (mark == '.') {
        cell->SetEleCell(nullptr, true);
        continue;
      }
      const char upper = static_cast<char>(std::toupper(mark));
      TourneyGridUserDataArgs record(x, 3 - line,
                                     upper == 'A'   ? Property1
                                     : upper == 'B' ? Property2
                                     : upper == 'C' ? Property3
                                                    : Property4);
      if (mark != upper) record.SetSkillID(SkillOf(mark));
      board.FillGridByData(record, false);
    }
  }
}

std::string BoardText(const TourneyGridCtrl& board) {
  std::string text;
  const TourneyBoard rules = board.board();
  for (int y = 3; y >= 0; --y) {
    for (int x = 0; x < TourneyBoard::kWidth; ++x) {
      const auto& piece = rules.At({x, y});
      const char mark = piece ? "ABCW"[static_cast<int>(piece->type)] : '.';
      text += piece && !piece->skillID.empty() ? static_cast<char>(std::tolower(mark)) : mark;
    }
    text += y ? "|" : "";
  }
  return text;
}

std::string Remain(const TourneySideUserDataArgs& side) {
  return fmt::format("{} {} {}", side.GetRemainTarget(Property1), side.GetRemainTarget(Property2),
                     side.GetRemainTarget(Property3));
}

const Rows kFull = {"ABCABCA", "BCABCAB", "CABCABC", "ABCABCA"};
const Rows kEmpty = {".......", ".......", ".......", "......."};

struct Case {
  std::string skill;
  bool isCard = false;
  Rows self = kFull, enemy = kFull;
  // The cell a piece skill was cleared from, on the player's board unless `onEnemy`.
  TourneyCellPos at = {0, 0};
  bool onEnemy = false;
  TourneyEleCounts lastCleared = {};
  int actionPoints = 1;
  // What remains of each target, the player's and the rival's, before the skill: six numbers.
  std::array<int, 6> remain = {10, 10, 10, 10, 10, 10};
  // Afterwards; an empty board text is checked by `check` instead.
  std::string selfAfter, enemyAfter, selfRemain = "10 10 10", enemyRemain = "10 10 10";
  int actionPointsAfter = 1;
};

class TourneySkillTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    OpenTourneyMatchOnPlayersMove(driver);
    match = WindowMgr::Instance()->Find<Window_Tourney>()->procedureCtrl();
  }

  Shared<TourneySideUserDataArgs> Side(bool self) const {
    const auto round = GameDataMgr::_TourneyUserData()->inRaceData()->GetCurCompeteData();
    return self ? round->selfData() : round->enemyData();
  }

  void Prepare(const Case& row) {
    Lay(*match->self()->gridCtrl(), row.self);
    Lay(*match->enemy()->gridCtrl(), row.enemy);
    for (const bool self : {true, false}) {
      const auto side = Side(self);
      side->SetTarget({{Property1, 10}, {Property2, 10}, {Property3, 10}});
      const int offset = self ? 0 : 3;
      side->AddEliminate({{Property1, 10 - row.remain[offset]},
                          {Property2, 10 - row.remain[offset + 1]},
                          {Property3, 10 - row.remain[offset + 2]}});
    }
    Side(true)->SetActionPoint(row.actionPoints);
    match->curEliminateInfoDic = row.lastCleared;
  }

  // Makes the skill as a cleared piece or a taken card would, and lets it run to its end.
  void Release(const Case& row) {
    const auto skills = match->skillCtrl();
    Shared<TourneySkillBase> skill;
    if (row.isCard) {
      TourneyWaitReleaseStationSkillInfo info;
      info.skillID = row.skill;
      skill = skills->SpawnAStationSkill(info);
    } else {
      TourneyWaitReleaseEleSkillInfo info;
      info.skillID = row.skill;
      info.releaseGrid = (row.onEnemy ? match->enemy() : match->self())->gridCtrl()->GetTargetGrid(row.at).Get();
      skill = skills->SpawnAEleSkill(info);
    }
    ASSERT_TRUE(skill) << row.skill;
    CoroutineMgr::Instance()->AddCoroutine("TourneySkillTest", skill->IRelease());
    driver.Until([skills, skill] { return !std::ranges::count(skills->liveSkills(), skill); }, 20);
    match->curWaiteReleaseEleSkillL.clear();
  }

  Ref<TourneyProcedureCtrl> match;
};

TEST_F(TourneySkillTest, EachSkillLeavesTheBoardsAndCountsAsItSays) {
  const std::vector<Case> cases = {
      // A blast from a corner clears the three pieces around it and counts them.
      {.skill = "Tourney_Skill_1001",
       .self = {"ABCABCA", "BCABCAB", "CABCABC", ".BCABCA"},
       .selfAfter = "ABCABCA|BCABCAB|..BCABC|..CABCA",
       .selfRemain = "9 9 9"},
      // The mist whitens three of the rival's pieces, all there are, skills kept.
      {.skill = "Tourney_Skill_1002",
       .enemy = {"A......", "..b....", ".......", "......C"},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .enemyAfter = "W......|..w....|.......|......W"},
      // The snip takes two skills off the rival's pieces.
      {.skill = "Tourney_Skill_1003",
       .enemy = {"aBCABCA", "BCABCAB", "CABCABC", "ABCABCc"},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .enemyAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCC"},
      // Lucky find: three more of the type just cleared.
      {.skill = "Tourney_Skill_1004",
       .lastCleared = {{Property2, 4}},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .selfRemain = "10 7 10"},
      // The megaphone doubles the group just cleared, up to the target.
      {.skill = "Tourney_Skill_1005",
       .lastCleared = {{Property1, 4}},
       .remain = {3, 10, 10, 10, 10, 10},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .selfRemain = "0 10 10"},
      // The rainbow: half the group, rounded up, to each other target.
      {.skill = "Tourney_Skill_1006",
       .lastCleared = {{Property1, 3}},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .selfRemain = "10 8 8"},
      // Second wind: a move more.
      {.skill = "Tourney_Skill_1007", .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA", .actionPointsAfter = 2},
      // Fireworks clear four of the owner's own pieces, here every one, and count them.
      {.skill = "Tourney_Skill_1008",
       .self = {"A......", ".......", ".....B.", "..C..A."},
       .selfAfter = ".......|.......|.......|.......",
       .selfRemain = "8 9 9"},
      // The thief takes the rival's one skill onto the player's one plain piece.
      {.skill = "Tourney_Skill_1009",
       .self = {"b......", ".......", ".......", "...A..."},
       .enemy = {"...a...", ".......", ".......", "......."},
       .selfAfter = "b......|.......|.......|...a...",
       .enemyAfter = "...A...|.......|.......|......."},
      // Rain whitens six pieces of the rival, all there are.
      {.skill = "Tourney_Skill_2001",
       .isCard = true,
       .enemy = {"ABC....", ".......", ".......", "....ABc"},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .enemyAfter = "WWW....|.......|.......|....WWw"},
      // Customs takes every skill off the rival's pieces.
      {.skill = "Tourney_Skill_2002",
       .isCard = true,
       .enemy = {"aBCABCA", "BCABCAb", "CABCABC", "ABCABCa"},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .enemyAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA"},
      // The guidebook fills half of what remains of the knowledge target.
      {.skill = "Tourney_Skill_2003",
       .isCard = true,
       .remain = {7, 10, 10, 10, 10, 10},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .selfRemain = "3 10 10"},
      // The speech clears every eloquence piece of the player and counts them.
      {.skill = "Tourney_Skill_2004",
       .isCard = true,
       .selfAfter = "A.CA.CA|.CA.CA.|CA.CA.C|A.CA.CA",
       .selfRemain = "10 1 10"},
      // The nap brings the player's moves back to two.
      {.skill = "Tourney_Skill_2005",
       .isCard = true,
       .actionPoints = 0,
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .actionPointsAfter = 2},
      // Slipstream: remainders of 7 and 2 become 5 and 2.
      {.skill = "Tourney_Skill_2006",
       .isCard = true,
       .remain = {10, 10, 7, 10, 10, 2},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .selfRemain = "10 10 5",
       .enemyRemain = "10 10 2"},
      // The swap: every piece goes to the same cell of the other board.
      {.skill = "Tourney_Skill_2008",
       .isCard = true,
       .enemy = {"WWWWWWW", "AAAAAAA", "BBBBBBB", "cCCCCCC"},
       .selfAfter = "WWWWWWW|AAAAAAA|BBBBBBB|cCCCCCC",
       .enemyAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA"},
      // Hiking boots clear up to five stamina pieces: the three there are.
      {.skill = "Tourney_Skill_2009",
       .isCard = true,
       .self = {"C......", "...C...", ".......", "A.....C"},
       .selfAfter = ".......|.......|.......|A......",
       .selfRemain = "10 10 7"},
      // Snowdrift: a white piece at the left edge whitens the cell to its right, and nothing to its left.
      {.skill = "Tourney_Skill_2010",
       .isCard = true,
       .enemy = {"ABCABCA", "BCABCAB", "WABCABC", "ABCABCA"},
       .selfAfter = "ABCABCA|BCABCAB|CABCABC|ABCABCA",
       .enemyAfter = "ABCABCA|BCABCAB|WWBCABC|ABCABCA"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.skill);
    Prepare(row);
    Release(row);
    EXPECT_EQ(BoardText(*match->self()->gridCtrl()), row.selfAfter);
    if (!row.enemyAfter.empty()) EXPECT_EQ(BoardText(*match->enemy()->gridCtrl()), row.enemyAfter);
    EXPECT_EQ(Remain(*Side(true)), row.selfRemain);
    EXPECT_EQ(Remain(*Side(false)), row.enemyRemain);
    EXPECT_EQ(Side(true)->actionPoint(), row.actionPointsAfter);
  }
}

// The two skills whose outcome is left to chance keep to their rules whatever is drawn.
TEST_F(TourneySkillTest, TheStunShiftsOnlyTheRivalsLinesAndThePitStopStopsAtTheLimit) {
  Case stun{.skill = "Tourney_Skill_1010", .enemy = {"ABCWABC", "BCWABCW", "CWABCWA", "WABCWAB"}};
  Prepare(stun);
  Release(stun);
  EXPECT_EQ(BoardText(*match->self()->gridCtrl()), "ABCABCA|BCABCAB|CABCABC|ABCABCA");
  const std::string after = BoardText(*match->enemy()->gridCtrl());
  EXPECT_NE(after, "ABCWABC|BCWABCW|CWABCWA|WABCWAB");
  EXPECT_EQ(std::ranges::count(after, 'W'), 7);
  EXPECT_EQ(std::ranges::count(after, '.'), 0);

  const int limit = static_cast<int>(Tuning<TourneyTuning>()->TourneySkillElemLimit);
  Case pitStop{.skill = "Tourney_Skill_2007", .isCard = true, .self = {"aBCABCA", "BCABCAB", "CABCABC", "ABCABCA"}};
  Prepare(pitStop);
  Release(pitStop);
  const std::string board = BoardText(*match->self()->gridCtrl());
  EXPECT_EQ(std::ranges::count_if(board, [](char mark) { return std::islower(mark); }), limit);
  const auto skills = match->self()->gridCtrl()->GetCurGridSkillEle();
  EXPECT_EQ(std::set<std::string>(skills.begin(), skills.end()).size(), skills.size()) << "no skill twice";
}

TEST_F(TourneySkillTest, OnlyTheRightKindOfSkillIsMadeAndABlastQueuesTheSkillsItFrees) {
  const auto skills = match->skillCtrl();
  TourneyWaitReleaseEleSkillInfo piece;
  piece.releaseGrid = match->self()->gridCtrl()->GetTargetGrid({3, 3}).Get();
  TourneyWaitReleaseStationSkillInfo card;
  for (const std::string id : {"Tourney_Skill_2003", "Tourney_Skill_2008", "Tourney_Skill_9999"}) {
    piece.skillID = id;
    EXPECT_FALSE(skills->SpawnAEleSkill(piece)) << id;
  }
  for (const std::string id : {"Tourney_Skill_1001", "Tourney_Skill_1004", "Tourney_Skill_9999"}) {
    card.skillID = id;
    EXPECT_FALSE(skills->SpawnAStationSkill(card)) << id;
  }
  // The mist and the snip are dealt as cards too.
  card.skillID = "Tourney_Skill_1002";
  EXPECT_TRUE(skills->SpawnAStationSkill(card));
  piece.skillID = "Tourney_Skill_2001";
  EXPECT_TRUE(skills->SpawnAEleSkill(piece));

  Case blast{.skill = "Tourney_Skill_1001",
             .self = {"ABCABCA", "BCABCAB", "CaBCABC", ".BCABCA"},
             .lastCleared = {{Property1, 3}}};
  Prepare(blast);
  match->curWaiteReleaseEleSkillL.clear();
  piece.skillID = "Tourney_Skill_1001";
  piece.releaseGrid = match->self()->gridCtrl()->GetTargetGrid({0, 0}).Get();
  CoroutineMgr::Instance()->AddCoroutine("TourneySkillTest", skills->SpawnAEleSkill(piece)->IRelease());
  driver.Until([this] { return !match->curWaiteReleaseEleSkillL.empty(); }, 10);
  EXPECT_EQ(match->curWaiteReleaseEleSkillL.front()->skillID, "Tourney_Skill_1004");
  // What the last move cleared is not what the blast cleared.
  EXPECT_EQ(match->curEliminateInfoDic, (TourneyEleCounts{{Property1, 3}}));
}

TEST_F(TourneySkillTest, ClosingTheMatchEndsTheSkillsAndTheirEffects) {
  Case missiles{.skill = "Tourney_Skill_1008"};
  Prepare(missiles);
  const auto skills = match->skillCtrl();
  const Ref<Node> layer = skills->selfSkillContent();
  TourneyWaitReleaseEleSkillInfo piece;
  piece.skillID = missiles.skill;
  piece.releaseGrid = match->self()->gridCtrl()->GetTargetGrid({0, 0}).Get();
  CoroutineMgr::Instance()->AddCoroutine("TourneySkillTest", skills->SpawnAEleSkill(piece)->IRelease());
  driver.Until("visible SelfSkillFX/TourneyFX_Rocket", 5);
  const Ref<Node> rocket = layer->FindDescendant("TourneyFX_Rocket");
  WindowMgr::Instance()->Find<Window_Tourney>()->Close();
  driver.Wait(0.5);
  EXPECT_FALSE(rocket);
}

// Without their effect templates the missiles and the thief still do their work, and a balance with a side that lacks
// the target still balances.
TEST_F(TourneySkillTest, MissingEffectsAndMissingTargetCellsLeaveTheWorkDone) {
  const ExpectedError missing("TourneyFX_NotThere");
  for (const std::string id : {"Tourney_Skill_1008", "Tourney_Skill_1009", "Tourney_Skill_2006"}) {
    const auto row = GameDataMgr::TourneySkillCfgs()->GetConfig(id);
    row->FXRes1 = "TourneyFX_NotThere";
    row->FXRes2 = "TourneyFX_NotThere";
  }
  Case missiles{.skill = "Tourney_Skill_1008", .self = {"A......", ".......", ".......", "..B...."}};
  Prepare(missiles);
  Release(missiles);
  EXPECT_EQ(BoardText(*match->self()->gridCtrl()), ".......|.......|.......|.......");
  EXPECT_EQ(Remain(*Side(true)), "9 9 10");

  Case thief{.skill = "Tourney_Skill_1009",
             .self = {"A......", ".......", ".......", "......."},
             .enemy = {"b......", ".......", ".......", "......."}};
  Prepare(thief);
  Release(thief);
  EXPECT_EQ(BoardText(*match->self()->gridCtrl()), "a......|.......|.......|.......");
  EXPECT_EQ(BoardText(*match->enemy()->gridCtrl()), "B......|.......|.......|.......");

  Case balance{.skill = "Tourney_Skill_2006", .isCard = true, .remain = {10, 10, 7, 10, 10, 10}};
  Prepare(balance);
  Side(false)->SetTarget({{Property1, 10}, {Property2, 10}});
  match->enemy()->RefreshTargetUI();
  Release(balance);
  EXPECT_EQ(Remain(*Side(true)), "10 10 4");
}

// A new round's board is drawn into its record before any of it is built. Each piece must come out as if the pieces
// before it stood on the board already: the same types, the same skills and the same countdown to the next skill.
TEST_F(TourneySkillTest, ABoardDrawnIntoItsRecordIsTheOneDrawnPieceByPieceOnShow) {
  const std::string venue =
      GameDataMgr::_TourneyUserData()->inRaceData()->GetCurCompeteData()->competeTourneyTAStoreID();
  const auto text = [](const TourneySideUserDataArgs& side) {
    TourneyBoard pieces;
    for (const auto& record : side.gridDataL()) pieces.Place(record);
    std::string marks;
    for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
      const auto& piece = pieces.At(pos);
      if (!piece) {
        marks += ". ";
        continue;
      }
      const char mark = "ABCW"[static_cast<int>(piece->type)];
      marks += fmt::format("{}{} ", mark, piece->skillID);
    }
    return fmt::format("{}countdown {}", marks, side.spawnXEleAddSkill());
  };
  for (const bool self : {true, false}) {
    const Ref<TourneyGridCtrl> board = (self ? match->self() : match->enemy())->gridCtrl();
    const TourneySideUserDataArgs start = *Side(self);
    for (const uint64_t seed : {1, 7, 42, 1234}) {
      *Side(self) = start;
      Random::Seed(seed);
      Lay(*board, kEmpty);
      TourneySideUserDataArgs shown(!self);
      for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
        const TourneyGridUserDataArgs record = board->ReSpawnGridData(venue, pos);
        shown.SetGridData(record);
        board->FillGridByData(record, false);
      }
      shown.SetSpawnXEleAddSkill(Side(self)->spawnXEleAddSkill());

      *Side(self) = start;
      Random::Seed(seed);
      Lay(*board, kFull);
      TourneySideUserDataArgs drawn(!self);
      board->DrawNewBoard(venue, drawn);
      drawn.SetSpawnXEleAddSkill(Side(self)->spawnXEleAddSkill());
      EXPECT_EQ(text(drawn), text(shown)) << (self ? "self" : "enemy") << " seed " << seed;
      EXPECT_EQ(BoardText(*board), "ABCABCA|BCABCAB|CABCABC|ABCABCA") << "the board on show is left alone";
    }
  }
}

TEST(TourneySkillRulesTest, CardsCountInSinglePrecisionAndBalanceToHalfTheSum) {
  EXPECT_EQ(TourneySkillCard_AddXPCTRemainYPropertyTarget::CaluteCanAdd(10, 30), 3);
  EXPECT_EQ(TourneySkillCard_AddXPCTRemainYPropertyTarget::CaluteCanAdd(15, 100), 16);
  EXPECT_EQ(TourneySkillCard_AddXPCTRemainYPropertyTarget::CaluteCanAdd(50, 0), 0);
  EXPECT_EQ(TourneySkillCard_BalanceProperty::BalanceAdds(7, 2), (std::pair{2, 0}));
  EXPECT_EQ(TourneySkillCard_BalanceProperty::BalanceAdds(2, 7), (std::pair{0, 2}));
  EXPECT_EQ(TourneySkillCard_BalanceProperty::BalanceAdds(4, 4), (std::pair{0, 0}));
}

}  // namespace
