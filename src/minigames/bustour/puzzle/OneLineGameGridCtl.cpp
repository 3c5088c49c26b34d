/*
 * Builds the grid of the route puzzle, generates maps that have a route through them, and fills
 * the grid with cells. Init sets the size, SpawnGrid makes the places, and only then can
 * GetANewOneLineData draw a map, because the path is laid over those places. The path comes first;
 * stations go on it and obstacles go off it, so the preset route stays open. Places and cell data
 * share one order, column by column, which Find and GetANewOneLineData rely on. FillCell turns one
 * piece of data into a visible cell.
 */
#include "minigames/bustour/puzzle/OneLineGameGridCtl.h"

#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/RandomPicks.h"
#include "core/StringUtil.h"
#include "data/GameDataMgr.h"
#include "minigames/bustour/puzzle/OneLineGameGridCell.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/TAStoreUserDataArgs.h"

REGISTER(OneLineGameGridCtl)

namespace {

constexpr char kLogTag[] = "GenBusTourGroupData";
// A candidate always touches the end it is reached from, so weights run from 30 for that one
// neighbour down to 0 for four.
constexpr int kFullWeight = 40, kWeightPerPathNeighbour = 10;
// Below this many built stores a new player's map is sure to hold a service that already has a level.
constexpr size_t kStoresForFreeServices = 3;

// A number from an inclusive range of two texts.
int DrawInclusive(const std::vector<std::string>& range) {
  // An empty range gives 0 and a single text gives itself. "3" and "5" call Range(3, 6), whose
  // upper end is left out, so 3, 4 or 5 comes back.
  const int min = range.empty() ? 0 : ToInt(range.at(0));
  const int max = range.size() < 2 ? min : ToInt(range.at(1));
  return Random::Range(min, max + 1);
}

int Clamp(int value, size_t limit) { return std::clamp(value, 0, static_cast<int>(limit)); }

template <class T>
void RemoveAll(std::vector<T>& list, const std::vector<T>& gone) {
  std::erase_if(list, [&](const T& each) { return std::ranges::find(gone, each) != gone.end(); });
}

// The services of a map. While the player has few stores, the first is one whose level lets the bus stop there.
std::vector<std::string> DrawServiceIds(const std::vector<std::string>& serviceIds, int count) {
  const auto world = GameDataMgr::_RouteUserData();
  if (count < 1 || world->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded).size() >= kStoresForFreeServices) {
    return _GetRandElement(serviceIds, count);
  }
  std::vector<std::string> levelled;
  for (const std::string& id : serviceIds) {
    if (world->GetSpotServiceLv(id) >= 1) levelled.push_back(id);
  }
  if (levelled.empty()) return _GetRandElement(serviceIds, count);
  std::vector<std::string> picks{_GetRandElement(levelled)};
  // The pick leaves the pool so that it is not drawn twice; the other count - 1 services may have
  // any level.
  std::vector<std::string> rest = serviceIds;
  RemoveAll(rest, picks);
  for (const std::string& id : _GetRandElement(rest, count - 1)) picks.push_back(id);
  return picks;
}

}  // namespace

std::string OneLineIndex::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

void OneLineGameGridCtl::Init(Vector2 cellSize, std::array<int, 2> gridSize, const Ref<Node>& content) {
  m_CellSise = cellSize;
  // A negative size becomes 0. The grid in place stays as it was until SpawnGrid runs.
  m_GridSise = {std::max(gridSize[0], 0), std::max(gridSize[1], 0)};
  m_GridContent = content;
}

void OneLineGameGridCtl::SpawnGrid() {
  // The cells go first, as clearing the list would drop the places that hold them.
  for (const auto& grid : m_GridDic) {
    if (grid->m_GridCell) Destroy(grid->m_GridCell->node());
  }
  m_GridDic.clear();
  const auto [columns, rows] = m_GridSise;
  const Vector2 size = m_CellSise;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      auto grid = MakeShared<OneLineGameGrid>();
      grid->m_CellSize = size;
      grid->m_V2Index = {x, y};
      // The centre of the cell, with the whole grid centred on the origin: four columns of width
      // 100 give x = -150, -50, 50 and 150.
      grid->m_Pos = {size.x / 2 + size.x * x - columns * size.x / 2, size.y / 2 + size.y * y - rows * size.y / 2, 0};
      m_GridDic.push_back(grid);
    }
  }
}

Shared<OneLineGameGrid> OneLineGameGridCtl::Find(OneLineIndex index) const {
  const auto [columns, rows] = m_GridSise;
  if (index.x < 0 || index.y < 0 || index.x >= columns || index.y >= rows) return nullptr;
  // The place list runs column by column, as SpawnGrid filled it: with 4 rows, (2, 1) is at 2 * 4
  // + 1 = 9.
  const size_t at = static_cast<size_t>(index.x) * rows + index.y;
  // The size can be ahead of the list when Init ran without SpawnGrid, hence the second check.
  return at < m_GridDic.size() ? m_GridDic[at] : nullptr;
}

OneLineGameGridCtl::Path OneLineGameGridCtl::GetAroundGrids(const Shared<OneLineGameGrid>& grid) const {
  Path around;
  const auto [x, y] = grid->m_V2Index;
  for (const OneLineIndex next : {OneLineIndex{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
    if (auto found = Find(next)) around.push_back(found);
  }
  return around;
}

bool OneLineGameGridCtl::CheckTargeNodeIsInPath(const Shared<OneLineGameGrid>& grid,
                                                const std::deque<PathNode>& pathNodes) {
  return std::ranges::any_of(pathNodes, [&](const PathNode& node) { return node.m_Grid == grid; });
}

int OneLineGameGridCtl::GetTargetNodeAroundInPathCount(const Shared<OneLineGameGrid>& grid,
                                                       const std::deque<PathNode>& pathNodes) const {
  return static_cast<int>(std::ranges::count_if(
      GetAroundGrids(grid), [&](const auto& next) { return CheckTargeNodeIsInPath(next, pathNodes); }));
}

// The end takes a free neighbour, preferring one with few path cells around it, and the other end lets go.
bool OneLineGameGridCtl::TryNodeOffset(bool atHead, std::deque<PathNode>& pathNodes) {
  const Shared<OneLineGameGrid>& end = atHead ? pathNodes.front().m_Grid : pathNodes.back().m_Grid;
  struct Candidate {
    Shared<OneLineGameGrid> grid;
    int weight;
    int GetWeight() const { return weight; }
  };
  std::vector<Candidate> candidates;
  for (const auto& next : GetAroundGrids(end)) {
    // The far end still counts as path here, although this move would free its cell.
    if (CheckTargeNodeIsInPath(next, pathNodes)) continue;
    candidates.push_back(
        {next, kFullWeight - kWeightPerPathNeighbour * GetTargetNodeAroundInPathCount(next, pathNodes)});
  }
  if (candidates.empty()) return false;
  const Shared<OneLineGameGrid> chosen = candidates.at(PickIndexByWeight(WeightsOf(candidates))).grid;
  if (atHead) {
    // Adding at one end and dropping at the other keeps the length.
    pathNodes.push_front({chosen});
    pathNodes.pop_back();
  } else {
    pathNodes.push_back({chosen});
    pathNodes.pop_front();
  }
  return true;
}

// Lays a winding path of the wanted length, then lets it crawl over the free cells to shuffle its
// shape. A length that does not fit the grid gives an empty path.
OneLineGameGridCtl::Path OneLineGameGridCtl::SpawnPathCort(int pathGridCount) {
  const int columns = m_GridSise[0];
  const int cells = static_cast<int>(m_GridDic.size());
  if (pathGridCount < 0 || pathGridCount > cells || columns < 1) return {};
  std::deque<PathNode> nodes;
  for (int i = 0; i < pathGridCount; ++i) {
    const int y = i / columns;
    // Odd rows run backwards so that the steps stay adjacent: with 4 columns, step 3 is (3, 0) and
    // step 4 is (3, 1).
    const int x = y % 2 == 0 ? i % columns : columns - 1 - i % columns;
    nodes.push_back({Find({x, y})});
  }
  if (!nodes.empty()) {
    bool atHead = false;
    // A 5 by 5 grid with a path of 15 gets 20 moves; a path that fills the grid gets none and
    // keeps its winding shape. An end that is stuck hands over to the other, which then leads.
    for (int move = 2 * (cells - pathGridCount); move > 0; --move) {
      if (TryNodeOffset(atHead, nodes)) continue;
      TryNodeOffset(!atHead, nodes);
      atHead = !atHead;
    }
  }
  Path path;
  for (const PathNode& node : nodes) path.push_back(node.m_Grid);
  return path;
}

void OneLineGameGridCtl::FillCell(OneLineIndex index, const Shared<OneLineCellData>& cellData,
                                  const OnSelect& onSelectGrid) {
  const auto grid = Find(index);
  if (!grid) return;
  if (grid->m_GridCell) Destroy(grid->m_GridCell->node());
  // Cleared first, so no destroyed cell is left behind when no prefab has the type.
  grid->m_GridCell = nullptr;
  for (const auto& pre : m_GridCellPreL) {
    if (pre->cellType() != cellData->m_CellType) continue;
    const Ref<OneLineGameGridCell> cell = Instantiate(pre, m_GridContent);
    cell->SetActive(true);
    cell->Init(grid, cellData, onSelectGrid);
    cell->RefreshCell();
    grid->m_GridCell = cell;
    return;
  }
}

OneLineGameGridCtl::CellMap OneLineGameGridCtl::GenGridCellData(const TAStoreCfgsItem& store, int& gridNum,
                                                                Path& presetPathL) {
  gridNum = DrawInclusive(store.OneLineTargetStepRange);
  const int spots = DrawInclusive(store.OneLineSpotRange);
  const int services = DrawInclusive(store.OneLineServiceRange);
  const int obstacles = DrawInclusive(store.OneLineObstacleRange);

  presetPathL = SpawnPathCort(gridNum);
  std::vector<std::string> steps;
  for (const auto& grid : presetPathL) steps.push_back(grid->m_V2Index.ToString());
  Log::i(kLogTag, StringUtil::Join(steps, "->"));

  std::map<Shared<OneLineGameGrid>, Shared<OneLineCellData>> data;
  const auto mark = [&](const Shared<OneLineGameGrid>& grid, EOneLineGameCellType type) -> OneLineCellData& {
    auto& cell = data[grid];
    cell = MakeShared<OneLineCellData>(grid->m_V2Index.x, grid->m_V2Index.y, type);
    return *cell;
  };
  if (!presetPathL.empty()) {
    mark(presetPathL.front(), EOneLineGameCellType::Start);
    // A path of one cell has a start and no end.
    if (presetPathL.size() > 1) mark(presetPathL.back(), EOneLineGameCellType::End);
  }
  Path interior;
  if (presetPathL.size() > 2) interior.assign(presetPathL.begin() + 1, presetPathL.end() - 1);

  // Stations take drawn places of the interior, which they leave, as many as there are places and ids.
  const auto placeStations = [&](int wanted, const std::vector<std::string>& ids, EOneLineGameCellType type,
                                 const std::function<std::vector<std::string>(int)>& drawIds) {
    if (interior.empty()) return;
    // Wanting 3 with 5 free places and 2 ids gives 2.
    const int count = Clamp(Clamp(wanted, interior.size()), ids.size());
    const Path places = _GetRandElement(interior, count);
    const std::vector<std::string> drawn = drawIds(count);
    for (size_t i = 0; i < places.size() && i < drawn.size(); ++i) {
      OneLineCellData& cell = mark(places[i], type);
      type == EOneLineGameCellType::Spot ? cell.SetRouteID(drawn[i]) : cell.SetServiceID(drawn[i]);
    }
    // Taken places leave, so services cannot land on spots; spots are placed first and win when
    // room is short.
    RemoveAll(interior, places);
  };
  std::vector<std::string> routeIds;
  for (const auto& route : store.TravelRouteCfgs) routeIds.push_back(route->ID);
  placeStations(spots, routeIds, EOneLineGameCellType::Spot,
                [&](int count) { return _GetRandElement(routeIds, count); });
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(store.ID);
  const std::vector<std::string> serviceIds = area ? area->ServiceIds : std::vector<std::string>{};
  placeStations(services, serviceIds, EOneLineGameCellType::Service,
                [&](int count) { return DrawServiceIds(serviceIds, count); });
  // Marking the rest of the path keeps it out of the free list below, so no obstacle can block the
  // route.
  for (const auto& grid : interior) mark(grid, EOneLineGameCellType::Normal);

  Path free;
  for (const auto& grid : m_GridDic) {
    if (!data.contains(grid)) free.push_back(grid);
  }
  for (const auto& grid : _GetRandElement(free, Clamp(obstacles, free.size()))) {
    mark(grid, EOneLineGameCellType::Obstacle);
  }

  CellMap cells;
  // The map is ordered by pointer, so the list is built by walking the places instead, which gives
  // it their order.
  for (const auto& grid : m_GridDic) {
    if (!data.contains(grid)) mark(grid, EOneLineGameCellType::Normal);
    cells.push_back(data.at(grid));
  }
  return cells;
}

Shared<BusTourGroupOneLineDataArgs> OneLineGameGridCtl::GetANewOneLineData(const TAStoreCfgsItem& store) {
  int gridNum = 0;
  Path path;
  CellMap cells = GenGridCellData(store, gridNum, path);
  BusTourGroupOneLineDataArgs::Cells pathCells;
  for (const auto& grid : path) {
    const auto [x, y] = grid->m_V2Index;
    // These are the same objects as in the full map, not copies.
    pathCells.push_back(cells.at(static_cast<size_t>(x) * m_GridSise[1] + y));
  }
  return MakeShared<BusTourGroupOneLineDataArgs>(gridNum, std::move(cells), std::move(pathCells));
}
