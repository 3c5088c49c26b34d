/*
 * Checks the bus tour's board on two levels. The plain tests draw small boards as text and look at
 * tapping, falling and finding a move without any game data. The fixture tests start a trip, reach
 * its stop so that a saved board exists, and then follow a board through refilling, saving,
 * reloading and replacing. Draw and Kinds are opposite ends of one notation, so an expected board
 * can be read like the picture it came from.
 */
#include "minigames/bustour/board/BusTourBoard.h"

#include "core/JsonUtil.h"
#include "hall/model/AffectUserData.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "support/SmallWorldTest.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

using Pos = BusTourCellPos;
constexpr auto A = EEliminate::Property1, B = EEliminate::Property2, C = EEliminate::Property3;

// A board from rows drawn top first, as it shows: a letter a kind, X the cross, G goods, '.' an empty cell.
BusTourBoard Draw(const std::vector<std::string>& rows) {
  // The first row sets the width for the whole board, so there must be at least one row and none
  // longer than the first.
  BusTourBoard board(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (size_t line = 0; line < rows.size(); ++line) {
    for (size_t x = 0; x < rows[line].size(); ++x) {
      const char mark = rows[line][x];
      if (mark == '.') continue;
      // Any mark not named here becomes goods, so a mistyped letter gives a goods piece and not an
      // error.
      const EEliminate kind = mark == 'A'   ? A
                              : mark == 'B' ? B
                              : mark == 'C' ? C
                              : mark == 'X' ? EEliminate::SpcuCross
                                            : EEliminate::Goods;
      board.Set({static_cast<int>(x), static_cast<int>(rows.size() - 1 - line)},
                BusTourPiece{kind, kind == EEliminate::Goods ? std::vector<std::string>{"goods_money", "5"}
                                                             : std::vector<std::string>{}});
    }
  }
  return board;
}

// Writes the board top row first with a slash after each row. Goods and a cross both come out as
// '?', so a test that cares which one it is must look at the piece itself.
std::string Kinds(const BusTourBoard& board) {
  std::string shown;
  for (int y = board.rows() - 1; y >= 0; --y) {
    for (int x = 0; x < board.columns(); ++x) {
      const auto& piece = board.At({x, y});
      shown += !piece ? '.' : piece->type == A ? 'A' : piece->type == B ? 'B' : piece->type == C ? 'C' : '?';
    }
    shown += '/';
  }
  return shown;
}

}  // namespace

TEST(BusTourBoardTest, ATapClearsAJoinedGroupOfThreeOrTheCrossesRowAndColumn) {
  const BusTourBoard board = Draw({
      "AAB.",
      "ABBX",
      "CBAC",
  });
  const std::tuple<Pos, size_t, const char*> cases[] = {
      {{1, 1}, 4, "four joined side by side, not corner to corner"},
      {{0, 2}, 3, "three in an L"},
      {{0, 0}, 0, "a lone piece"},
      {{2, 0}, 0, "a piece with no neighbour of its kind"},
      {{3, 1}, 6, "the cross: its row and column, itself once"},
      {{3, 2}, 0, "an empty cell"},
  };
  for (const auto& [at, cleared, what] : cases) EXPECT_EQ(board.Clearable(at).size(), cleared) << what;
  EXPECT_TRUE(board.HasAnyMove());
  // On a checkerboard no two neighbours match, so no group can form. The next board is the same
  // but for one cross, which alone is enough for a move.
  EXPECT_FALSE(Draw({"ABA", "BAB"}).HasAnyMove());
  EXPECT_TRUE(Draw({"ABA", "BXB"}).HasAnyMove());
}

TEST(BusTourBoardTest, PiecesFallToTheLowestGapOfTheirColumnInOrder) {
  // In the first column A at y = 3 and B at y = 1 drop to 1 and 0, so B stays below A. The last
  // column has no gap and must not change.
  BusTourBoard board = Draw({
      "AB.",
      ".C.",
      "B.A",
      "..C",
  });
  board.Fall();
  EXPECT_EQ(Kinds(board), ".../.../ABA/BCC/") << "a column keeps its order; a settled one stays";
  // A single column falls as well.
  BusTourBoard narrow = Draw({"A", ".", "B", "."});
  narrow.Fall();
  EXPECT_EQ(Kinds(narrow), "././A/B/");
}

class BusTourBoardRefillTest : public SmallWorldTest {
 protected:
  // A trip whose first stop, on R1, has its board; the store S1 drops only B pieces on a 4 x 3 board.
  Shared<InBusTourGroupStationDataArgs> FirstStop() {
    const auto stop = MakeShared<InBusTourGroupStationDataArgs>(EInBusTourGroupStationType::Spot, "R1");
    // The trip has to be running before its stop is marked as reached, since reaching the stop is
    // what gives it the saved board the tests use.
    Bus()->StartBusTourGroup("TG1", "S1", 10, {stop});
    Bus()->ChangeStationStatus(stop, EBusStationStatus::Reached);
    return stop;
  }
  static Shared<BusTourGroupUserData> Bus() { return GameDataMgr::_BusTourGroupUserData(); }
  static const TAStoreCfgsItem& Store() { return *GameDataMgr::TAStoreCfgs()->GetConfig("S1"); }
};

TEST_F(BusTourBoardRefillTest, ARefillDropsThePiecesFillsTheTopAndSavesTheBoard) {
  const auto stop = FirstStop();
  BusTourBoard board = Draw({
      "A..C",
      ".C.A",
      "AG.C",
  });
  const BusTourRefill refill = RefillBusTourBoard(board, Store(), stop->eliminateData());

  EXPECT_EQ(Kinds(board), "BBBC/ACBA/A?BC/");
  // Only the A at the top left has a gap below it, so there is one move. The gaps left after
  // falling are then listed from the top row down, left to right.
  EXPECT_EQ(refill.moves, (std::vector<std::pair<Pos, Pos>>{{{0, 2}, {0, 1}}}));
  EXPECT_EQ(refill.added, (BusTourBoard::Cells{{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));
  const auto& saved = stop->eliminateData()->eliminateGridDataL();
  EXPECT_EQ(JsonUtil::ToJson(saved), JsonUtil::ToJson(board.ToSaved()));
  // The goods piece keeps its goods.
  EXPECT_EQ(board.At({1, 0})->extra, (std::vector<std::string>{"goods_money", "5"}));

  SaveAndReload();
  // The stop is fetched again from the record, as the one held from before the reload would show
  // only the old state. The saved cells carry no board size, so 4 and 3 must be given again.
  const auto reloaded = Bus()->curInBusTourGroupData()->inBusTourGroupStationDataL().front()->eliminateData();
  EXPECT_EQ(Kinds(BusTourBoard::FromSaved(4, 3, reloaded->eliminateGridDataL())), Kinds(board));
}

TEST_F(BusTourBoardRefillTest, AStuckBoardIsReplacedWithoutACrossAndKeepsItsTargets) {
  const auto stop = FirstStop();
  const auto saved = stop->eliminateData();
  Bus()->AddEliminateEle(saved, A, 2);
  const std::string targetsBefore = JsonUtil::ToJson(saved->eliminateTargetDic());
  // With the chance at 100 a new roll would be sure to bring a cross, so a replaced board without
  // one shows that no roll took place.
  GameDataMgr::_AffectUserData()->SetSpawnBusTGroupSpcuElimateElePCT(100);
  Bus()->ChangeEliminateGridData(saved, Draw({"ABAB", "BABA", "ABAB"}).ToSaved());

  EXPECT_TRUE(ReshuffleStuckBusTourBoard(stop, "S1"));
  const BusTourBoard replaced = BusTourBoard::FromSaved(4, 3, saved->eliminateGridDataL());
  EXPECT_EQ(Kinds(replaced), "BBBB/BBBB/BBBB/") << "the store's pieces, and no cross: the stop has rolled for one";
  // Only the cells may change: the targets and the two pieces already counted belong to the stop
  // and outlive its board.
  EXPECT_EQ(JsonUtil::ToJson(saved->eliminateTargetDic()), targetsBefore);
  EXPECT_EQ(saved->GetTargetTypeAreadyEliminateCount(A), 2);
  EXPECT_FALSE(ReshuffleStuckBusTourBoard(stop, "S1")) << "a board with a move stays";
}
