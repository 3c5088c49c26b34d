#pragma once

#include <deque>

#include "core/GameBase.h"
#include "minigames/bustour/model/BusTourGroupOneLineDataArgs.h"

class OneLineGameGridCell;
struct TAStoreCfgsItem;

// A place on the route puzzle's board: column x from the left, row y from the bottom.
struct OneLineIndex {
  int x = 0, y = 0;
  auto operator<=>(const OneLineIndex&) const = default;
  std::string ToString() const;
};

// One position of the board, and the cell that stands on it.
struct OneLineGameGrid {
  Vector2 m_CellSize;
  OneLineIndex m_V2Index;
  Vector3 m_Pos;  // In the board's node.
  OptionalRef<OneLineGameGridCell> m_GridCell;
};

// A step of the solution while it is being laid out.
struct PathNode {
  Shared<OneLineGameGrid> m_Grid;
};

// The route puzzle's board: its positions, the solution laid out on them, and the cells drawn there. A map is made
// from a serpentine of the drawn length that then wriggles about the board like a snake, so that it always has a
// solution of that length.
class OneLineGameGridCtl : public GameBase {
  COMPONENT(OneLineGameGridCtl, GameBase, m_GridCellPreL)

 public:
  using Path = std::vector<Shared<OneLineGameGrid>>;
  using CellMap = std::vector<Shared<OneLineCellData>>;  // in board order
  using OnSelect = Action<Shared<OneLineGameGrid>, bool>;

  void OnPauseToggle() override {}

  void Init(Vector2 cellSize, std::array<int, 2> gridSize, const Ref<Node>& content);
  // Clears the cells and lays the positions out, column by column, centred on the board's node.
  void SpawnGrid();
  // The solution: an empty one when the length does not fit the board.
  Path SpawnPathCort(int pathGridCount);
  // Moves the path one step at its head or its tail; false when that end is boxed in.
  bool TryNodeOffset(bool atHead, std::deque<PathNode>& pathNodes);
  Path GetAroundGrids(const Shared<OneLineGameGrid>& grid) const;
  static bool CheckTargeNodeIsInPath(const Shared<OneLineGameGrid>& grid, const std::deque<PathNode>& pathNodes);
  int GetTargetNodeAroundInPathCount(const Shared<OneLineGameGrid>& grid, const std::deque<PathNode>& pathNodes) const;
  // Replaces the cell at the index; nothing when the index is off the board.
  void FillCell(OneLineIndex index, const Shared<OneLineCellData>& cellData, const OnSelect& onSelectGrid);

  // A map for the store: its length, its cells in board order, and its solution.
  CellMap GenGridCellData(const TAStoreCfgsItem& store, int& gridNum, Path& presetPathL);
  // The same as a record to save; the solution's cells are those of the map.
  Shared<BusTourGroupOneLineDataArgs> GetANewOneLineData(const TAStoreCfgsItem& store);

  const Path& gridDic() const { return m_GridDic; }
  Shared<OneLineGameGrid> Find(OneLineIndex index) const;
  std::array<int, 2> gridSise() const { return m_GridSise; }

  // One template per kind of cell.
  std::vector<Ref<OneLineGameGridCell>> m_GridCellPreL;

 private:
  Vector2 m_CellSise{100, 100};
  std::array<int, 2> m_GridSise{};
  Ref<Node> m_GridContent;
  Path m_GridDic;  // column by column: x outer, y inner
};
