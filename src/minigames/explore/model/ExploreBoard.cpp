/*
 * Keeps the grid in one flat list and answers where the guide can go on it. The constructor fixes
 * the order of the cells and `Find` computes positions from that order, so the two must change
 * together. The neighbour lists and the path search reach cells through `Find`, whose null result
 * marks a position off the board. The reachability checks build on `AStarSearch` from the guide's
 * cell, so `guide` must be set before they are asked.
 */
#include "minigames/explore/model/ExploreBoard.h"

ExploreAwardInfo ExploreAwardInfo::OfGoods(const Shared<ExploreGoodsAward>& row, std::vector<EExploreAwardTag> tags) {
  // The prefix of the goods' ID alone decides the type, so the row must not be null.
  const bool isDebris = row->GoodsID.starts_with("goods_guide_TG");
  return {.type = isDebris ? ExploreGridAwardType::TGDebris : ExploreGridAwardType::NormalGoods,
          .tags = std::move(tags),
          .goods = row};
}

// --- ExploreBoard

ExploreBoard::ExploreBoard(int columns, int rows) : columns(columns), rows(rows) {
  // Both coordinates count down as cells are added: with 3 columns and 2 rows the first cell is
  // {2, 1} and the last {0, 0}.
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) cells.push_back({.index = {columns - 1 - j, rows - 1 - i}});
  }
}

const ExploreCellInfo* ExploreBoard::Find(ExploreIndex index) const {
  if (index.x < 0 || index.y < 0 || index.x >= columns || index.y >= rows) return nullptr;
  // Reverses the constructor's order: on 3 columns and 2 rows, {2, 1} gives 0 * 3 + 0 = 0 and {0,
  // 0} gives 1 * 3 + 2 = 5.
  return &cells[(rows - 1 - index.y) * columns + (columns - 1 - index.x)];
}

ExploreCellInfo* ExploreBoard::Find(ExploreIndex index) {
  return const_cast<ExploreCellInfo*>(std::as_const(*this).Find(index));
}

std::vector<ExploreIndex> ExploreBoard::GetAroundFourGrid(ExploreIndex at) const {
  std::vector<ExploreIndex> around;
  for (const ExploreIndex index : {ExploreIndex{at.x + 1, at.y}, ExploreIndex{at.x, at.y + 1},
                                   ExploreIndex{at.x - 1, at.y}, ExploreIndex{at.x, at.y - 1}}) {
    if (Find(index)) around.push_back(index);
  }
  return around;
}

std::vector<ExploreIndex> ExploreBoard::GetAroundEightGrid(ExploreIndex at) const {
  std::vector<ExploreIndex> around;
  // The order matters to obstacle placing, which copies the look of the first obstacle it meets in
  // this list.
  for (const ExploreIndex index :
       {ExploreIndex{at.x + 1, at.y}, ExploreIndex{at.x + 1, at.y + 1}, ExploreIndex{at.x, at.y + 1},
        ExploreIndex{at.x + 1, at.y - 1}, ExploreIndex{at.x, at.y - 1}, ExploreIndex{at.x - 1, at.y},
        ExploreIndex{at.x - 1, at.y + 1}, ExploreIndex{at.x - 1, at.y - 1}}) {
    if (Find(index)) around.push_back(index);
  }
  return around;
}

std::vector<ExploreIndex> ExploreBoard::GetConnectObstacleGrid(ExploreIndex start) const {
  std::vector<ExploreIndex> found{start}, visited{start};
  // `found` grows while it is walked, so the loop goes by index; iterators would not survive the
  // push_back. The start is counted even without an obstacle, which tells how long a chain would
  // become if one were put there.
  for (size_t next = 0; next < found.size(); ++next) {
    for (const ExploreIndex around : GetAroundEightGrid(found[next])) {
      if (IsAmong(visited, around)) continue;
      visited.push_back(around);
      if (Find(around)->hasObstacle()) found.push_back(around);
    }
  }
  return found;
}

std::vector<ExploreIndex> ExploreBoard::FindNeighbors(ExploreIndex at) {
  return {{at.x, at.y - 1}, {at.x, at.y + 1}, {at.x - 1, at.y}, {at.x + 1, at.y}};
}

bool ExploreBoard::IsValidGrid(const Search& search, ExploreIndex index) const {
  const ExploreCellInfo* cell = Find(index);
  if (!cell || IsAmong(search.blocked, index)) return false;
  // The target may be fogged or hold an obstacle, so a path can end on such a cell but not pass
  // through it. Blocked cells are refused even as the target.
  if (!(index == search.target) && cell->isHaveObstacle()) return false;
  const auto here = [&](int n) { return search.nodes[n].index == index; };
  return std::ranges::none_of(search.open, here) && std::ranges::none_of(search.closed, here);
}

void ExploreBoard::InitGrid(Search& search, ExploreIndex index, int parent) {
  const int steps = parent < 0 ? 0 : search.nodes[parent].g + 1;
  search.nodes.push_back({index, parent, steps, Distance(index, search.target)});
  // The lists hold positions in `nodes`, which is only ever appended to, so they and the parent
  // links stay right as it grows.
  search.open.push_back(static_cast<int>(search.nodes.size()) - 1);
}

std::vector<ExploreIndex> ExploreBoard::AStarSearch(ExploreIndex start, ExploreIndex target,
                                                    const std::vector<ExploreIndex>& blocked) const {
  Search search{target, blocked, {}, {}, {}};
  InitGrid(search, start, -1);
  while (!search.open.empty()) {
    // Of nodes with equal cost the one opened earliest wins, since the open list keeps its order
    // and min_element returns the first minimum.
    const auto best = std::ranges::min_element(search.open, {}, [&](int n) { return search.nodes[n].f(); });
    const int current = *best;
    search.open.erase(best);
    search.closed.push_back(current);
    for (const ExploreIndex index : FindNeighbors(search.nodes[current].index)) {
      if (IsValidGrid(search, index)) InitGrid(search, index, current);
    }
    // The start is already closed here and cannot be opened again, so a search from a cell to
    // itself ends with an empty path.
    const auto arrived = std::ranges::find_if(search.open, [&](int n) { return search.nodes[n].index == target; });
    if (arrived == search.open.end()) continue;
    std::vector<ExploreIndex> path;
    for (int n = *arrived; n >= 0; n = search.nodes[n].m_Parent) path.insert(path.begin(), search.nodes[n].index);
    return path;
  }
  return {};
}

bool ExploreBoard::CheckCanGoToTargetGrid(ExploreIndex target, const std::vector<ExploreIndex>& blocked,
                                          const ExplorePools& pools) const {
  const std::vector<ExploreIndex> path = AStarSearch(guide, target, blocked);
  if (path.empty()) return false;
  // The costs are taken from a copy, so asking spends nothing. A pool of 5 pays a tile of 5 and is
  // left with 0, while a tile of 6 brings it to -1 and fails.
  ExplorePools left = pools;
  for (const ExploreIndex index : path) {
    const ExploreCellInfo& cell = *Find(index);
    if (cell.frag && cell.frag->status == EFragStatus::None) return false;
    if (cell.frag && cell.frag->status == EFragStatus::ShowProperty) {
      if ((left[static_cast<size_t>(cell.frag->property)] -= cell.frag->cost) < 0) return false;
    } else if (cell.hasObstacle()) {
      return false;
    }
  }
  return true;
}

bool ExploreBoard::CheckHaveAnyNotObstacleGridCantGo(const std::vector<ExploreIndex>& blocked) const {
  return std::ranges::any_of(cells, [&](const ExploreCellInfo& cell) {
    // The pools passed are all zero, so a visible tile with a cost would count as a barrier;
    // before fog is laid they play no part.
    return !(cell.index == guide) && !cell.hasObstacle() && !IsAmong(blocked, cell.index) &&
           !CheckCanGoToTargetGrid(cell.index, blocked, {});
  });
}

std::optional<ExploreIndex> ExploreBoard::GuideNexitGrid(const ExplorePools& pools) const {
  const auto usable = [&](ExploreIndex index) {
    const ExploreCellInfo* cell = Find(index);
    return cell && !cell->hasObstacle() && CheckCanGoToTargetGrid(index, {}, pools);
  };
  // The guide's own cell is never chosen, as a path to it is empty. Only cells with both
  // coordinates at least the guide's, then both at most the guide's, are tried: from {1, 1}, {2,
  // 0} is not looked at.
  for (int y = guide.y; y < rows; ++y) {
    for (int x = guide.x; x < columns; ++x) {
      if (usable({x, y})) return ExploreIndex{x, y};
    }
  }
  for (int y = guide.y; y >= 0; --y) {
    for (int x = guide.x; x >= 0; --x) {
      if (usable({x, y})) return ExploreIndex{x, y};
    }
  }
  return std::nullopt;
}

const ExploreCellInfo* ExploreBoard::FinalAwardCell() const {
  const auto final = std::ranges::find_if(cells, [](const auto& cell) { return cell.award && cell.award->isFinal; });
  // The pointer leads into `cells` and holds only until that list is rebuilt.
  return final == cells.end() ? nullptr : &*final;
}
