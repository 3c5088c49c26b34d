#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

// Square cells, each free or blocked, and the ways between them.
class NavGrid {
 public:
  NavGrid() = default;
  NavGrid(const Rect& bounds, float cellSize, const std::vector<Rect>& obstacles);

  bool IsWalkable(Vector2 point) const;
  // The corners of a short way, without the start and never empty. A start on blocked ground first steps off it; a goal
  // that cannot be reached gives way to the nearest point that can.
  std::vector<Vector2> FindPath(Vector2 start, Vector2 goal) const;

 private:
  static constexpr int kBlocked = -1, kUnlabelled = 0;

  int CellAt(Vector2 point) const;
  Vector2 CenterOf(int cell) const;
  int RegionAt(Vector2 point) const;
  template <class Visit>
  void ForEachNeighbour(int cell, Visit visit) const;
  void MarkSteps();
  void LabelRegions();
  Vector2 NearestIn(int region, Vector2 point) const;
  bool IsClearBetween(Vector2 from, Vector2 to) const;
  // Whether a blocked cell lies within the box of the two points or a cell around it.
  bool HasBlockedNear(Vector2 from, Vector2 to) const;
  void CountBlocked();
  void MeasureSteps();
  const std::vector<Vector2>& Search(int start, int goal) const;

  Rect m_Bounds;
  float m_CellSize = 1;
  int m_Columns = 0, m_Rows = 0, m_LargestRegion = kBlocked;
  // Per cell: kBlocked, or the number that it shares with all cells it connects to.
  std::vector<int> m_Regions;
  // Per cell, worked out once: a search asks for them a few times over for each cell it goes through.
  std::vector<Vector2> m_Centers;
  // Per cell, a bit for each of the eight cells around that one may step to from it, and the lengths of those steps
  // between the centres, worked out once, as a search takes several steps from each cell it goes through.
  std::vector<uint8_t> m_Steps;
  std::vector<std::array<float, 8>> m_StepLengths;
  // Per corner of the cells, a row and a column longer than the grid: the blocked cells below it and to its left.
  std::vector<int> m_BlockedBefore;

  // What searches have learnt of the cells, kept from one to the next so that a search needs neither to make nor to
  // clear lists as long as the grid: a cell's cost and step back count only where it is marked with the number of the
  // search under way. What a search asks of one cell lies together.
  struct CellMarks {
    float cost;
    int cameFrom;
    uint32_t reached, closed;
    uint32_t place;  // In the open list, while it waits there.
  };
  struct SearchMarks {
    std::vector<CellMarks> cells;
    std::vector<std::pair<float, int>> open;
    uint32_t search = 0;
  };
  mutable SearchMarks m_Marks;

  // The last ways found between two cells, which a search gives again as it stands: a crowd walks the same few ways
  // over and over, such as from the door to the counter.
  static constexpr size_t kKeptWays = 64;
  struct KeptWay {
    int start, goal;
    std::vector<Vector2> way;
  };
  mutable std::vector<KeptWay> m_KeptWays;
  mutable size_t m_OldestKept = 0;
};
