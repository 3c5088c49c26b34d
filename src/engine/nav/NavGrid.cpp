#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>

namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kSightSamplesPerCell = 4;
constexpr int kSamplesPerStretch = 16;

}  // namespace

NavGrid::NavGrid(const Rect& bounds, float cellSize, const std::vector<Rect>& obstacles)
    : m_Bounds(bounds),
      m_CellSize(cellSize),
      m_Columns(std::max(1, static_cast<int>(std::ceil(bounds.Width() / cellSize - 0.01f)))),
      m_Rows(std::max(1, static_cast<int>(std::ceil(bounds.Height() / cellSize - 0.01f)))),
      m_Regions(m_Columns * m_Rows, kUnlabelled) {
  m_Centers.reserve(m_Regions.size());
  for (size_t cell = 0; cell < m_Regions.size(); ++cell) {
    const Vector2 place(static_cast<int>(cell) % m_Columns, static_cast<int>(cell) / m_Columns);
    const Vector2 center = m_Centers.emplace_back(glm::min(m_Bounds.max, m_Bounds.min + (place + 0.5f) * m_CellSize));
    if (std::ranges::any_of(obstacles, [center](const Rect& box) { return box.Contains(center); }))
      m_Regions[cell] = kBlocked;
  }
  MarkSteps();
  MeasureSteps();
  CountBlocked();
  LabelRegions();
}

int NavGrid::CellAt(Vector2 point) const {
  const Vector2 cell = (point - m_Bounds.min) / m_CellSize;
  return std::clamp(static_cast<int>(cell.y), 0, m_Rows - 1) * m_Columns +
         std::clamp(static_cast<int>(cell.x), 0, m_Columns - 1);
}

Vector2 NavGrid::CenterOf(int cell) const { return m_Centers[cell]; }

int NavGrid::RegionAt(Vector2 point) const {
  return !m_Regions.empty() && m_Bounds.Contains(point) ? m_Regions[CellAt(point)] : kBlocked;
}

bool NavGrid::IsWalkable(Vector2 point) const { return RegionAt(point) != kBlocked; }

// The steps to the cells around, in the order in which they are tried: by rows from below, each from the left. Each
// is given with its number in that order.
template <class Visit>
void NavGrid::ForEachNeighbour(int cell, Visit visit) const {
  const int columns = m_Columns;
  const std::array<int, 8> offsets{-columns - 1, -columns, -columns + 1, -1, 1, columns - 1, columns, columns + 1};
  for (unsigned steps = m_Steps[cell]; steps != 0; steps &= steps - 1) {
    const int step = std::countr_zero(steps);
    visit(cell + offsets[step], step);
  }
}

// A diagonal step may not cut a blocked corner.
void NavGrid::MarkSteps() {
  const auto isFree = [this](int x, int y) { return m_Regions[y * m_Columns + x] != kBlocked; };
  m_Steps.assign(m_Regions.size(), 0);
  for (int row = 0; row < m_Rows; ++row) {
    for (int column = 0; column < m_Columns; ++column) {
      uint8_t& steps = m_Steps[row * m_Columns + column];
      for (int y = row - 1, step = 0; y <= row + 1; ++y) {
        for (int x = column - 1; x <= column + 1; ++x) {
          if (x == column && y == row) continue;
          const bool inside = x >= 0 && x < m_Columns && y >= 0 && y < m_Rows;
          if (inside && isFree(x, y) && isFree(column, y) && isFree(x, row)) steps |= 1 << step;
          ++step;
        }
      }
    }
  }
}

void NavGrid::MeasureSteps() {
  m_StepLengths.assign(m_Regions.size(), {});
  for (int cell = 0; cell < static_cast<int>(m_Regions.size()); ++cell) {
    ForEachNeighbour(
        cell, [&](int next, int step) { m_StepLengths[cell][step] = glm::distance(CenterOf(cell), CenterOf(next)); });
  }
}

void NavGrid::CountBlocked() {
  const int stride = m_Columns + 1;
  m_BlockedBefore.assign(static_cast<size_t>(stride) * (m_Rows + 1), 0);
  for (int row = 0; row < m_Rows; ++row) {
    for (int column = 0; column < m_Columns; ++column) {
      m_BlockedBefore[(row + 1) * stride + column + 1] =
          m_BlockedBefore[row * stride + column + 1] + m_BlockedBefore[(row + 1) * stride + column] -
          m_BlockedBefore[row * stride + column] + (m_Regions[row * m_Columns + column] == kBlocked);
    }
  }
}

bool NavGrid::HasBlockedNear(Vector2 from, Vector2 to) const {
  // The cells of the corners, as CellAt finds them, and one more on each side.
  const Vector2 low = (glm::min(from, to) - m_Bounds.min) / m_CellSize;
  const Vector2 high = (glm::max(from, to) - m_Bounds.min) / m_CellSize;
  const int left = std::max(0, std::clamp(static_cast<int>(low.x), 0, m_Columns - 1) - 1);
  const int bottom = std::max(0, std::clamp(static_cast<int>(low.y), 0, m_Rows - 1) - 1);
  const int right = std::min(m_Columns, std::clamp(static_cast<int>(high.x), 0, m_Columns - 1) + 2);
  const int top = std::min(m_Rows, std::clamp(static_cast<int>(high.y), 0, m_Rows - 1) + 2);
  const int stride = m_Columns + 1;
  return m_BlockedBefore[top * stride + right] - m_BlockedBefore[bottom * stride + right] -
             m_BlockedBefore[top * stride + left] + m_BlockedBefore[bottom * stride + left] >
         0;
}

void NavGrid::LabelRegions() {
  int region = kUnlabelled;
  size_t largest = 0;
  for (size_t seed = 0; seed < m_Regions.size(); ++seed) {
    if (m_Regions[seed] != kUnlabelled) continue;
    m_Regions[seed] = ++region;
    std::vector<int> cells{static_cast<int>(seed)};
    for (size_t i = 0; i < cells.size(); ++i) {
      ForEachNeighbour(cells[i], [&](int next, int) {
        if (std::exchange(m_Regions[next], region) == kUnlabelled) cells.push_back(next);
      });
    }
    if (cells.size() > largest) {
      largest = cells.size();
      m_LargestRegion = region;
    }
  }
}

Vector2 NavGrid::NearestIn(int region, Vector2 point) const {
  if (RegionAt(point) == region) return point;
  Vector2 nearest = point;
  float best = kFar;
  for (size_t cell = 0; cell < m_Regions.size(); ++cell) {
    if (m_Regions[cell] != region) continue;
    const Vector2 center = CenterOf(static_cast<int>(cell));
    if (const float distance = glm::distance(center, point); distance < best) {
      best = distance;
      nearest = center;
    }
  }
  return nearest;
}

// The samples of a stretch of the line lie in the box of its first and last, but for rounding, which is far less than
// a cell: where no cell near that box is blocked, none of them is, and they need not be looked at one by one.
bool NavGrid::IsClearBetween(Vector2 from, Vector2 to) const {
  if (!HasBlockedNear(from, to)) return true;
  const int samples = static_cast<int>(glm::distance(from, to) / m_CellSize * kSightSamplesPerCell) + 1;
  const auto sample = [&](int i) { return glm::mix(from, to, static_cast<float>(i) / samples); };
  for (int i = 1; i < samples;) {
    const int end = std::min(i + kSamplesPerStretch, samples);
    if (!HasBlockedNear(sample(i), sample(end - 1))) {
      i = end;
      continue;
    }
    for (; i < end; ++i) {
      if (m_Regions[CellAt(sample(i))] == kBlocked) return false;
    }
  }
  return true;
}

// A*, between two cells of one region: the centres on the way, the last first. The way stays good until the next
// search.
const std::vector<Vector2>& NavGrid::Search(int start, int goal) const {
  for (const KeptWay& kept : m_KeptWays) {
    if (kept.start == start && kept.goal == goal) return kept.way;
  }
  SearchMarks& marks = m_Marks;
  const size_t cells = m_Regions.size();
  if (marks.cells.size() != cells) marks = {std::vector<CellMarks>(cells), {}, 0};
  if (++marks.search == 0) {  // Round again: the old marks could be taken for this search's.
    for (CellMarks& each : marks.cells) each.reached = each.closed = 0;
    marks.search = 1;
  }
  const uint32_t search = marks.search;
  const auto costOf = [&](int cell) {
    const CellMarks& mark = marks.cells[cell];
    return mark.reached == search ? mark.cost : kFar;
  };
  const auto reach = [&](int cell, float cost, int from) {
    CellMarks& mark = marks.cells[cell];
    mark.cost = cost;
    mark.cameFrom = from;
    mark.reached = search;
  };

  // The cheapest first, by the order of the pairs, and each waiting cell once: a cheaper way to a cell moves its entry
  // up rather than adding one, so the list stays as short as the edge of the search. The cells come out in the order
  // in which a heap that kept every entry, and passed over those of cells already taken, would give them.
  using Entry = std::pair<float, int>;
  std::vector<Entry>& open = marks.open;
  open.clear();
  const auto put = [&](size_t at, const Entry& entry) {
    open[at] = entry;
    marks.cells[entry.second].place = static_cast<uint32_t>(at);
  };
  // An entry that is new at `at`, or cheaper than the one it replaces there, goes up past the dearer ones.
  const auto raise = [&](size_t at, const Entry& entry) {
    while (at > 0) {
      const size_t parent = (at - 1) / 2;
      if (!(entry < open[parent])) break;
      put(at, open[parent]);
      at = parent;
    }
    put(at, entry);
  };
  // The last entry fills the first one's place and goes down past the cheaper ones.
  const auto takeFirst = [&] {
    const Entry last = open.back();
    open.pop_back();
    if (open.empty()) return;
    size_t at = 0;
    for (size_t child; (child = 2 * at + 1) < open.size(); at = child) {
      if (child + 1 < open.size() && open[child + 1] < open[child]) ++child;
      if (!(open[child] < last)) break;
      put(at, open[child]);
    }
    put(at, last);
  };
  const Vector2 end = CenterOf(goal);
  reach(start, 0, start);
  open.emplace_back();
  put(0, {0, start});
  while (!open.empty() && open.front().second != goal) {
    const int cell = open.front().second;
    takeFirst();
    marks.cells[cell].closed = search;
    const float costHere = costOf(cell);
    const std::array<float, 8>& lengths = m_StepLengths[cell];
    ForEachNeighbour(cell, [&](int next, int step) {
      if (marks.cells[next].closed == search) return;
      const float cost = costHere + lengths[step];
      // Reached and not yet taken, it waits in the list.
      const bool waiting = marks.cells[next].reached == search;
      if (waiting && cost >= marks.cells[next].cost) return;
      reach(next, cost, cell);
      const Entry entry(cost + glm::distance(CenterOf(next), end), next);
      if (waiting) return raise(marks.cells[next].place, entry);
      open.emplace_back();
      raise(open.size() - 1, entry);
    });
  }

  // Once there are as many as are kept, the oldest gives way.
  const bool full = m_KeptWays.size() == kKeptWays;
  KeptWay& kept = full ? m_KeptWays[m_OldestKept] : m_KeptWays.emplace_back();
  if (full) m_OldestKept = (m_OldestKept + 1) % kKeptWays;
  kept.start = start;
  kept.goal = goal;
  std::vector<Vector2>& way = kept.way;
  way.clear();
  for (int cell = goal; cell != start;
       cell = marks.cells[cell].reached == search ? marks.cells[cell].cameFrom : start) {
    way.push_back(CenterOf(cell));
  }
  way.push_back(CenterOf(start));
  return way;
}

std::vector<Vector2> NavGrid::FindPath(Vector2 start, Vector2 goal) const {
  const int region = IsWalkable(start) ? RegionAt(start) : m_LargestRegion;
  if (region == kBlocked) return {start};
  Vector2 corner = NearestIn(region, start);
  goal = NearestIn(region, goal);

  std::vector<Vector2> corners;
  if (corner != start) corners.push_back(corner);
  if (!IsClearBetween(corner, goal)) {
    // Pulls the way tight: a cell stays only when the one after it cannot be seen from the last corner.
    const std::vector<Vector2>& way = Search(CellAt(corner), CellAt(goal));
    for (size_t i = way.size(); i-- > 0;) {
      if (!IsClearBetween(corner, i > 0 ? way[i - 1] : goal)) corners.push_back(corner = way[i]);
    }
  }
  corners.push_back(goal);
  return corners;
}
