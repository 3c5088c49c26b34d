#pragma once

#include <array>
#include <optional>

#include "minigames/explore/model/ExploreMapCfg.h"
#include "tourguides/model/TGCfgs.h"

struct NPCEventCfgsItem;
struct SpotServiceCfgsItem;
struct TravelRouteCfgsItem;

// A fog tile is hidden, then shows what clearing it costs, then is cleared.
ENUM(EFragStatus, None, ShowProperty, Invalid)
ENUM(ExploreGridAwardType, TGDebris, SpotOrService, NPCEvent, NormalGoods)

// A cell of the explore grid. x counts columns from the right and y rows from the bottom.
struct ExploreIndex {
  int x = 0, y = 0;
  bool operator==(const ExploreIndex&) const = default;
};

// What lies on a cell, before and during play.
struct ExploreAwardInfo {
  ExploreGridAwardType type = ExploreGridAwardType::NormalGoods;
  std::vector<EExploreAwardTag> tags;
  bool isFinal = false;
  Shared<ExploreGoodsAward> goods;
  Shared<NPCEventCfgsItem> npcEvent;
  Shared<TravelRouteCfgsItem> route;
  Shared<SpotServiceCfgsItem> service;

  bool HasTag(EExploreAwardTag tag) const { return std::ranges::find(tags, tag) != tags.end(); }
  // Goods on the grid; a guide's fragments are a kind of their own.
  static ExploreAwardInfo OfGoods(const Shared<ExploreGoodsAward>& row, std::vector<EExploreAwardTag> tags);
};

struct ExploreFragInfo {
  ETGPropertyType property = ETGPropertyType::Property1;
  int64_t cost = 0;
  EFragStatus status = EFragStatus::None;
};

struct ExploreCellInfo {
  ExploreIndex index;
  std::optional<ExploreAwardInfo> award;
  int obstacle = -1;  // the look of the obstacle on it, or -1
  std::optional<ExploreFragInfo> frag;

  bool hasObstacle() const { return obstacle >= 0; }
  // Uncleared fog or an obstacle: the guide cannot walk through it.
  bool isHaveObstacle() const { return (frag && frag->status != EFragStatus::Invalid) || hasObstacle(); }
};

using ExplorePools = std::array<int64_t, 3>;  // by ETGPropertyType

inline bool IsAmong(const std::vector<ExploreIndex>& cells, ExploreIndex index) {
  return std::ranges::find(cells, index) != cells.end();
}

// The grid of one explore game as the rules see it: cells in the order they are made (rows from the top, each from
// the left), the guide's cell, and the path search the guide walks by.
class ExploreBoard {
 public:
  ExploreBoard() = default;
  ExploreBoard(int columns, int rows);

  int columns = 0, rows = 0;
  std::vector<ExploreCellInfo> cells;
  ExploreIndex guide;

  ExploreCellInfo* Find(ExploreIndex index);
  const ExploreCellInfo* Find(ExploreIndex index) const;
  static int Distance(ExploreIndex a, ExploreIndex b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

  std::vector<ExploreIndex> GetAroundFourGrid(ExploreIndex index) const;
  std::vector<ExploreIndex> GetAroundEightGrid(ExploreIndex index) const;
  // The cell and every obstacle that a chain of obstacles touching at sides or corners links to it.
  std::vector<ExploreIndex> GetConnectObstacleGrid(ExploreIndex index) const;

  // The guide's way to the target, its own cell first; empty without one. The search stops as soon as the target is
  // among the open cells and never changes a cell's way there, so the way is not always a shortest one.
  std::vector<ExploreIndex> AStarSearch(ExploreIndex start, ExploreIndex target,
                                        const std::vector<ExploreIndex>& blocked = {}) const;
  // The guide can walk there and the pools pay every visible tile on the way; hidden tiles and bare obstacles stop it.
  bool CheckCanGoToTargetGrid(ExploreIndex target, const std::vector<ExploreIndex>& blocked,
                              const ExplorePools& pools) const;
  // Some free cell other than the guide's would be cut off with the blocked cells taken away.
  bool CheckHaveAnyNotObstacleGridCantGo(const std::vector<ExploreIndex>& blocked) const;
  // Where the tutorial sends the guide first.
  std::optional<ExploreIndex> GuideNexitGrid(const ExplorePools& pools) const;
  // The cell holding the final award, first in creation order.
  const ExploreCellInfo* FinalAwardCell() const;

 private:
  // A node of the path search: `m_H` is the distance left to the target, `g` the steps taken from the start.
  struct NavGrid {
    ExploreIndex index;
    int m_Parent = -1;  // in the search's list of nodes
    int g = 0, m_H = 0;
    int f() const { return g + m_H; }
  };
  struct Search {
    ExploreIndex target;
    const std::vector<ExploreIndex>& blocked;
    std::vector<NavGrid> nodes;
    std::vector<int> open, closed;
  };
  // The four sides in the order the search looks at them.
  static std::vector<ExploreIndex> FindNeighbors(ExploreIndex at);
  bool IsValidGrid(const Search& search, ExploreIndex index) const;
  static void InitGrid(Search& search, ExploreIndex index, int parent);
};
