/*
 * Holds a station's board as plain data and works out what a tap clears, how pieces fall and what
 * fills the gaps. Pieces lie in one flat array, while m_Order separately fixes the order in which
 * cells are scanned, refilled and saved. A refill drops the pieces, draws new ones and then saves.
 * The check for a stuck board rebuilds it from the save and has the station spawn a new grid when
 * no move is left.
 */
#include "minigames/bustour/board/BusTourBoard.h"

#include "core/ExtendMethods.h"
#include "core/math/GridFall.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

// Negative sizes become 0, which gives a board without cells. With 2 columns and 3 rows, m_Order
// begins (0,2), (0,1), (0,0), (1,2).
BusTourBoard::BusTourBoard(int columns, int rows) : m_Columns(std::max(columns, 0)), m_Rows(std::max(rows, 0)) {
  m_Pieces.resize(static_cast<size_t>(m_Columns) * static_cast<size_t>(m_Rows));
  for (int x = 0; x < m_Columns; ++x) {
    for (int y = m_Rows - 1; y >= 0; --y) m_Order.push_back({x, y});
  }
}

BusTourBoard BusTourBoard::FromSaved(int columns, int rows, const BusTourGroupEliminateDataArgs::Cells& saved) {
  BusTourBoard board(columns, rows);
  for (const auto& cell : saved) {
    const BusTourCellPos pos{static_cast<int>(cell.m_X), static_cast<int>(cell.m_Y)};
    // Set throws for a cell outside the board, so the test has to come first. If a cell is saved
    // twice, the later entry wins.
    if (board.Contains(pos)) board.Set(pos, BusTourPiece{cell.m_EleType, cell.m_ExtraArgs});
  }
  return board;
}

bool BusTourBoard::Contains(BusTourCellPos pos) const {
  return pos.x >= 0 && pos.x < m_Columns && pos.y >= 0 && pos.y < m_Rows;
}

// With 3 rows, cell (2,1) has index 2 * 3 + 1 = 7. The check cannot be left to the array's own
// bounds: (0,3) would give index 3, which belongs to (1,0).
size_t BusTourBoard::Index(BusTourCellPos pos) const {
  if (!Contains(pos)) throw std::out_of_range(MString::Format("no cell {0},{1} on the board", pos.x, pos.y));
  return static_cast<size_t>(pos.x) * static_cast<size_t>(m_Rows) + static_cast<size_t>(pos.y);
}

// Walks depth first. A neighbour is marked as visited before its kind is tested, so gaps and other
// kinds are looked at once too and the recursion ends. The list therefore fits one kind only and
// must start empty for each group.
void BusTourBoard::Collect(BusTourCellPos from, EEliminate type, Cells& visited, Cells& group) const {
  if (std::ranges::find(visited, from) == visited.end()) visited.push_back(from);
  group.push_back(from);
  for (const BusTourCellPos next : {BusTourCellPos{from.x + 1, from.y}, BusTourCellPos{from.x - 1, from.y},
                                    BusTourCellPos{from.x, from.y + 1}, BusTourCellPos{from.x, from.y - 1}}) {
    if (!Contains(next) || std::ranges::find(visited, next) != visited.end()) continue;
    visited.push_back(next);
    if (const auto& piece = At(next); piece && piece->type == type) Collect(next, type, visited, group);
  }
}

BusTourBoard::Cells BusTourBoard::Group(BusTourCellPos start) const {
  Cells visited, group;
  if (!Contains(start) || !At(start)) return group;
  Collect(start, At(start)->type, visited, group);
  return group;
}

// Looks at positions only, so the result can include empty cells.
BusTourBoard::Cells BusTourBoard::Cross(BusTourCellPos start) const {
  Cells line;
  for (const BusTourCellPos pos : m_Order) {
    if (pos.x == start.x || pos.y == start.y) line.push_back(pos);
  }
  return line;
}

BusTourBoard::Cells BusTourBoard::Clearable(BusTourCellPos at) const {
  if (!Contains(at) || !At(at)) return {};
  // Comes before the group rule, so a cross clears its lines even when it stands alone.
  if (At(at)->type == EEliminate::SpcuCross) return Cross(at);
  Cells group = Group(at);
  if (std::ssize(group) < kSmallestGroup) group.clear();
  return group;
}

bool BusTourBoard::HasAnyMove() const {
  return std::ranges::any_of(m_Order, [this](BusTourCellPos pos) { return !Clearable(pos).empty(); });
}

std::vector<std::pair<BusTourCellPos, BusTourCellPos>> BusTourBoard::Fall() {
  std::vector<std::pair<BusTourCellPos, BusTourCellPos>> moves;
  DropGridPieces(
      m_Columns, m_Rows,
      [this](int x, int y) {
        return At({x, y}).has_value();
      },
      [this, &moves](int x, int from, int to) {
        // The exchange empties the old cell before Set fills the new one, so a piece never sits in
        // both.
        Set({x, to}, std::exchange(m_Pieces.at(Index({x, from})), std::nullopt));
        moves.push_back({{x, from}, {x, to}});
      });
  return moves;
}

BusTourBoard::Cells BusTourBoard::Empty() const {
  Cells empty;
  for (const BusTourCellPos pos : m_Order) {
    if (!At(pos)) empty.push_back(pos);
  }
  return empty;
}

BusTourGroupEliminateDataArgs::Cells BusTourBoard::ToSaved() const {
  BusTourGroupEliminateDataArgs::Cells saved;
  for (const BusTourCellPos pos : m_Order) {
    if (const auto& piece = At(pos)) saved.push_back({pos.x, pos.y, piece->type, piece->extra});
  }
  return saved;
}

BusTourCellPos BusTourBoardSize(const TAStoreCfgsItem& store) {
  return {static_cast<int>(LongAt(store.EliminateGridSize, 0)), static_cast<int>(LongAt(store.EliminateGridSize, 1))};
}

BusTourPiece DrawBusTourPiece(const TAStoreCfgsItem& store) {
  const auto row = _GetRandElementByWeight(store.EliminateEle);
  // When nothing is drawn, the result is a default Property1 piece without extras, so the gap
  // still gets filled. A kind that cannot be parsed also becomes Property1 but keeps the row's
  // Args.
  if (!row) return {};
  return {ParseEnum<EEliminate>(row->EleType).value_or(EEliminate::Property1), row->Args};
}

BusTourRefill RefillBusTourBoard(BusTourBoard& board, const TAStoreCfgsItem& store,
                                 const Shared<BusTourGroupEliminateDataArgs>& saved) {
  BusTourRefill refill;
  // Falling first leaves the gaps above the old pieces, and only those gaps get new ones. Empty
  // returns a separate list, so the loop can fill cells while walking it.
  refill.moves = board.Fall();
  for (const BusTourCellPos pos : board.Empty()) {
    board.Set(pos, DrawBusTourPiece(store));
    refill.added.push_back(pos);
  }
  // Without a saved record the refill changes only the board in memory.
  if (saved) GameDataMgr::_BusTourGroupUserData()->ChangeEliminateGridData(saved, board.ToSaved());
  return refill;
}

bool ReshuffleStuckBusTourBoard(const Shared<InBusTourGroupStationDataArgs>& station, const std::string& storeId) {
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(storeId);
  const auto saved = station ? station->eliminateData() : nullptr;
  // False covers missing data as well as a board that still has a move; true means that a new grid
  // has been stored.
  if (!store || !saved) return false;
  const BusTourCellPos size = BusTourBoardSize(*store);
  if (BusTourBoard::FromSaved(size.x, size.y, saved->eliminateGridDataL()).HasAnyMove()) return false;
  GameDataMgr::_BusTourGroupUserData()->ChangeEliminateGridData(saved, station->SpawnAEliminateGridData(storeId));
  return true;
}
