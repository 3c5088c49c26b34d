/*
 * Checks the tourney's rules without opening a screen: how pieces group, fall, are saved and are
 * drawn, how the enemy chooses, and how turns, stations and results are decided. Boards are
 * written as text and turned into pieces, and results are compared as text, cells or group sizes.
 * Drawing a piece depends on the board so far and on a side's countdown, so tests that fill a
 * board place each piece before they draw the next.
 */
#include "tourney/board/TourneyBoard.h"

#include "support/TestSupport.h"
#include "tourney/match/TourneyMatchRules.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "tourney/screens/Pop_TourneySchedule.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum ETourneyEleType;
using Cells = TourneyBoard::Cells;

namespace {

// Four lines, the top row first: A, B, C for the three properties, W for white, a dot for an empty cell; a small
// letter is a fixed piece.
TourneyBoard Board(const std::array<std::string, 4>& rows) {
  TourneyBoard board;
  for (int line = 0; line < 4; ++line) {
    for (int x = 0; x < TourneyBoard::kWidth; ++x) {
      const char mark = rows[line].at(x);
      if (mark == '.') continue;
      const char upper = static_cast<char>(std::toupper(mark));
      const ETourneyEleType type = upper == 'A'   ? Property1
                                   : upper == 'B' ? Property2
                                   : upper == 'C' ? Property3
                                                  : Property4;
      const auto status = mark == upper ? ETourneyEleStatus::None : ETourneyEleStatus::Fixed;
      board.Set({x, 3 - line}, TourneyPiece{type, status, ""});
    }
  }
  return board;
}

// The reverse of Board, except that a fixed piece comes out as a capital, so its status has to be
// checked separately. Indexing "ABCW" relies on the four types having the values 0 to 3 in that
// order.
std::string BoardText(const TourneyBoard& board) {
  std::string text;
  for (int y = 3; y >= 0; --y) {
    for (int x = 0; x < TourneyBoard::kWidth; ++x) {
      const auto& piece = board.At({x, y});
      text += piece ? "ABCW"[static_cast<int>(piece->type)] : '.';
    }
    text += y ? "|" : "";
  }
  return text;
}

// The rows keep the order given, which matters when a drawn type is refused and the rows after it
// are tried. A weight of 0 lists a type without letting it be drawn.
Shared<TourneyTAStoreCfgsItem> Venue(std::vector<std::pair<std::string, int>> pieces,
                                     std::vector<std::pair<std::string, int>> skills = {}) {
  auto venue = MakeShared<TourneyTAStoreCfgsItem>();
  venue->ID = "Track";
  for (const auto& [type, weight] : pieces) {
    venue->EliminateEle.push_back(MakeShared<TourneyEliminateEleCfg>(TourneyEliminateEleCfg{"", type, weight}));
  }
  for (const auto& [skill, weight] : skills) {
    venue->SkillElePool.push_back(MakeShared<SkillElePoolCfgs>(SkillElePoolCfgs{"", skill, weight}));
  }
  return venue;
}

std::vector<int> Sizes(const std::vector<Cells>& groups) {
  std::vector<int> sizes;
  for (const auto& group : groups) sizes.push_back(static_cast<int>(group.size()));
  return sizes;
}

}  // namespace

TEST(TourneyBoardTest, CellsRunFromTheTopRowLeftToRight) {
  const Cells& cells = TourneyBoard::AllCells();
  ASSERT_EQ(cells.size(), 28u);
  EXPECT_EQ(cells.front(), (TourneyCellPos{0, 3}));
  EXPECT_EQ(cells[7], (TourneyCellPos{0, 2}));
  EXPECT_EQ(cells.back(), (TourneyCellPos{6, 0}));
  // A corner has two neighbours, the right one listed before the upper one.
  EXPECT_THAT(TourneyBoard::Neighbours({0, 0}), ElementsAre(TourneyCellPos{1, 0}, TourneyCellPos{0, 1}));
}

TEST(TourneyBoardTest, GroupsJoinPiecesOfOneTypeThatCanJoin) {
  struct Case {
    std::array<std::string, 4> rows;
    TourneyCellPos start;
    size_t size;
  };
  // The seven in the fifth case are three down the left column, one beside the lowest of them, and
  // three along the bottom row, reached through that one.
  const std::vector<Case> cases = {
      {{".......", ".......", ".......", "AAA...."}, {0, 0}, 3},
      {{".......", ".......", ".......", "ABA...."}, {0, 0}, 1},
      {{".......", ".......", ".......", "AAaA..."}, {0, 0}, 2},  // a fixed piece stops the group
      {{".......", ".......", ".......", "aAA...."}, {0, 0}, 3},  // but may start one
      {{"A......", "A......", "AA.....", ".AAAB.."}, {0, 3}, 7},
      {{".......", ".......", ".......", "WWW...."}, {2, 0}, 3},
  };
  for (const Case& one : cases) {
    const TourneyBoard board = Board(one.rows);
    Cells checked;
    const Cells group = board.Group(one.start, checked);
    EXPECT_EQ(group.size(), one.size) << one.rows[3];
    // The starting cell comes first, which lets a caller read the group's type from front().
    EXPECT_EQ(group.front(), one.start);
  }
}

TEST(TourneyBoardTest, EveryGroupIsListedOncePerPiece) {
  const TourneyBoard board = Board({"AAAA...", ".......", "BBB....", "......."});
  // A group is listed from each of its cells, so four A pieces give four entries of size 4. Single
  // pieces give none.
  EXPECT_THAT(Sizes(board.AllGroups()), ElementsAre(4, 4, 4, 4, 3, 3, 3));
  EXPECT_TRUE(board.HasAnyGroup());
  EXPECT_FALSE(Board({"ABCABCA", "BCABCAB", "CABCABC", "ABCABCA"}).HasAnyGroup());
}

TEST(TourneyBoardTest, PiecesFallToTheBottomInTheirOrder) {
  TourneyBoard board = Board({"A.B....", "...C...", "B.C....", "..A...."});
  const Cells received = board.Fall();
  EXPECT_EQ(BoardText(board), ".......|..B....|A.C....|B.AC...");
  // Only cells that a moved piece landed in are reported, column by column from the bottom. In
  // column 2 the C and A already rest, so just the B that drops from y 3 to y 2 counts.
  EXPECT_THAT(received,
              ElementsAre(TourneyCellPos{0, 0}, TourneyCellPos{0, 1}, TourneyCellPos{2, 2}, TourneyCellPos{3, 0}));
  EXPECT_EQ(board.EmptyCells().size(), 28u - 6u);
}

TEST(TourneyBoardTest, AFullBoardIsSavedAndReadBack) {
  TourneyBoard board = Board({"A.B....", "...C...", "B.c....", "..A...."});
  TourneyBoard copy;
  for (const auto& record : board.ToRecords()) copy.Place(record);
  // An empty cell comes back white.
  EXPECT_EQ(BoardText(copy), "AWBWWWW|WWWCWWW|BWCWWWW|WWAWWWW");
  EXPECT_EQ(copy.At({2, 1})->status, ETourneyEleStatus::Fixed);
}

TEST(TourneyBoardTest, NewPiecesStayUnderTheConnectLimit) {
  const TourneySpawnRules rules{.countdownLow = 5, .countdownHigh = 5, .skillLimit = 0, .connectLimit = 2};
  // Only B is ever drawn; the rows after it are tried in turn, wrapping round to the first.
  const auto venue = Venue({{"Property1", 0}, {"Property3", 0}, {"Property2", 1}});
  TourneySideUserDataArgs side;
  side.SetSpawnXEleAddSkill(10);
  // Between two B pieces a B would make three: A, the first row after it, is taken.
  const TourneyBoard board = Board({".......", ".......", ".......", "B.B...."});
  for (int seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    EXPECT_EQ(SpawnTourneyPiece(board, venue, {1, 0}, side, rules).m_EleType, Property1);
  }
  // When every type would break the limit, the drawn one stays.
  const auto onlyB = Venue({{"Property2", 1}});
  EXPECT_EQ(SpawnTourneyPiece(board, onlyB, {1, 0}, side, rules).m_EleType, Property2);

  // A whole board generated under the limit of the game's settings has no group larger than it.
  const TourneySpawnRules game{.countdownLow = 10, .countdownHigh = 16, .skillLimit = 3, .connectLimit = 3};
  const auto weighted = Venue({{"Property1", 30}, {"Property2", 30}, {"Property3", 30}, {"Property4", 10}});
  for (int seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    TourneyBoard filled;
    TourneySideUserDataArgs fresh;
    // In this order a new piece has placed neighbours only to its left and above, so at most two
    // of the four types can be refused. Another is then left to take, and the limit holds on the
    // whole board.
    for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
      filled.Place(SpawnTourneyPiece(filled, weighted, pos, fresh, game));
    }
    for (const auto& group : filled.AllGroups()) EXPECT_LE(group.size(), 3u) << "seed " << seed;
  }
}

TEST(TourneyBoardTest, SkillPiecesComeAtTheCountdownWhileThePoolAndLimitAllow) {
  // Equal bounds make the countdown certain: after the first skill, the third piece on carries the
  // next. A connect limit of 28, the whole board, lets a venue with a single type fill it.
  const TourneySpawnRules rules{.countdownLow = 3, .countdownHigh = 3, .skillLimit = 2, .connectLimit = 28};
  const auto venue = Venue({{"Property1", 1}}, {{"Bomb", 1}, {"Row", 1}, {"Column", 1}});
  Random::Seed(7);
  TourneyBoard board;
  TourneySideUserDataArgs side;
  std::vector<int> withSkill;
  int made = 0;
  for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
    const TourneyGridUserDataArgs record = SpawnTourneyPiece(board, venue, pos, side, rules);
    ++made;
    if (!record.m_SkillID.empty()) withSkill.push_back(made);
    board.Place(record);
  }
  // Pieces 1 and 4 carry skills, both different; then the limit of two holds, though the countdown goes on.
  EXPECT_THAT(withSkill, ElementsAre(1, 4));
  const auto skills = board.SkillIDs();
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_NE(skills[0], skills[1]);
  // The pool's only skill is already on the board, so the draw comes back empty instead of
  // repeating it.
  EXPECT_EQ(DrawTourneyPieceSkill(Venue({{"Property1", 1}}, {{"Bomb", 1}}), {"Bomb"}), "");
}

TEST(TourneyBoardTest, AVenueWithoutPiecesDrawsAllFourTypes) {
  // Countdown and limit would both allow a skill at once, so the empty skill IDs below come from
  // the lack of a pool.
  const TourneySpawnRules rules{.countdownLow = 0, .countdownHigh = 0, .skillLimit = 3, .connectLimit = 28};
  const ExpectedError error("lists no pieces");
  std::set<ETourneyEleType> seen;
  TourneySideUserDataArgs side;
  Random::Seed(3);
  for (int i = 0; i < 40; ++i) {
    const auto record = SpawnTourneyPiece(TourneyBoard(), nullptr, {0, 0}, side, rules);
    EXPECT_EQ(record.m_SkillID, "");
    seen.insert(record.m_EleType);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST(TourneyBoardTest, TheEnemyFavoursBigGroupsOfTheTypesItNeeds) {
  // A group of three A, a group of four B and a group of three C.
  const TourneyBoard board = Board({"AAABBBB", ".......", ".......", "CCCWAWA"});
  TourneySideUserDataArgs enemy(true);
  // A still needs five. B is listed but needs none, so like the unlisted C it gets no 500.
  enemy.SetTarget({{Property1, 5}, {Property2, 0}});
  std::map<ETourneyEleType, int> picks;
  Random::Seed(11);
  // Size counts twice, in a listing's weight and in the number of listings. The expected shares
  // are about 0.84, 0.10 and 0.06, and over 2,000 draws chance moves them by about 0.01, well
  // within the tolerance.
  for (int i = 0; i < 2000; ++i) ++picks[board.At(ChooseTourneyEnemyGroup(board, enemy).front())->type];
  // Weights per listing: A 3 x (500 + 30 + 10), B 4 x (40 + 10), C 3 x (30 + 10), in all 1620 + 200 + 120.
  EXPECT_NEAR(picks[Property1] / 2000.0, 1620.0 / 1940, 0.03);
  EXPECT_NEAR(picks[Property2] / 2000.0, 200.0 / 1940, 0.03);
  EXPECT_NEAR(picks[Property3] / 2000.0, 120.0 / 1940, 0.03);
  EXPECT_THAT(ChooseTourneyEnemyGroup(Board({"ABCABCA", "BCABCAB", "CABCABC", "ABCABCA"}), enemy), IsEmpty());
}

TEST(TourneyMatchRulesTest, TurnsPointsStationsAndTheEnd) {
  using namespace TourneyMatchRules;
  // A tie gives the two points to the side asked for with false; 9 against 10 gives them to the
  // other.
  EXPECT_EQ(StartActionPoints(false, 10, 10), 2);
  EXPECT_EQ(StartActionPoints(true, 10, 10), 0);
  EXPECT_EQ(StartActionPoints(false, 9, 10), 0);
  EXPECT_EQ(StartActionPoints(true, 9, 10), 2);

  TourneySideUserDataArgs self, enemy(true);
  self.SetActionPoint(2);
  EXPECT_EQ(NextTurn(self, enemy), Turn::Self);
  enemy.SetActionPoint(1);
  // The enemy moves first when both sides hold points, even with fewer.
  EXPECT_EQ(NextTurn(self, enemy), Turn::Enemy);
  self.SetActionPoint(0);
  enemy.SetActionPoint(0);
  HandOver(self, enemy);
  EXPECT_EQ(enemy.actionPoint(), 2);

  // A target is met by reaching or passing it: five of two wins, and exactly two of two is enough
  // for the enemy.
  self.SetTarget({{Property1, 2}});
  enemy.SetTarget({{Property2, 2}});
  EXPECT_EQ(Decide(self, enemy), ETourneyRoundResult::Undecided);
  self.AddEliminate({{Property1, 5}});
  EXPECT_EQ(Decide(self, enemy), ETourneyRoundResult::Won);
  enemy.AddEliminate({{Property2, 2}});
  EXPECT_EQ(Decide(self, enemy), ETourneyRoundResult::Lost);  // both through: lost

  // Stations divide the way evenly: a single one lies at 0.5, and the three below at 0.25, 0.5 and
  // 0.75.
  EXPECT_TRUE(HasReached(0.5f, 0, 1));
  EXPECT_FALSE(HasReached(0.49f, 0, 1));
  TourneyInRaceRoundUserDataArgs::Stations stations;
  for (int i = 0; i < 3; ++i) {
    stations.push_back(MakeShared<TourneyStationUserDataArgs>("R" + std::to_string(i), ETourneyStationType::Spot,
                                                              std::vector<std::string>{}, std::vector<std::string>{}));
  }
  EXPECT_EQ(NextStation(stations, 0.8f, false), stations[0]);
  stations[0]->SetSelfIsTrriger();
  // At 0.8 all three are reached, so the first one not yet triggered is returned. Triggers are
  // kept per side: the enemy still gets the first.
  EXPECT_EQ(NextStation(stations, 0.8f, false), stations[1]);
  EXPECT_EQ(NextStation(stations, 0.8f, true), stations[0]);
  EXPECT_EQ(NextStation(stations, 0.2f, true), nullptr);
  EXPECT_EQ(CarPosition(stations, 0.3f, 0.45f), 0);  // both past the first station only
  // Stations passed are compared, not raw progress: one against two puts the player behind.
  // Without stations the cars stay level.
  EXPECT_EQ(CarPosition(stations, 0.3f, 0.6f), -1);
  EXPECT_EQ(CarPosition(stations, 0.6f, 0.3f), 1);
  EXPECT_EQ(CarPosition({}, 0.1f, 0.9f), 0);
}

TEST(TourneyScheduleTest, TheProgressBarRunsFromTheFirstWinToTheLast) {
  struct Case {
    int won, rounds;
    float fill;
  };
  // The fill is (won - 1) / (rounds - 1), so 3 of 5 gives 2 / 4. No wins would give -1 / 4 but
  // count as 0, and a single round, where the divisor is 0, is either empty or full.
  for (const Case one :
       {Case{0, 5, 0}, Case{1, 5, 0}, Case{3, 5, 0.5f}, Case{5, 5, 1}, Case{0, 1, 0}, Case{1, 1, 1}, Case{0, 0, 0}}) {
    EXPECT_FLOAT_EQ(Pop_TourneySchedule::ScheduleFill(one.won, one.rounds), one.fill) << one.won << "/" << one.rounds;
  }
}
