/*
 * Fills a board in stages that each read what the earlier ones left on it. `PlaceGuide` makes a
 * fresh board, the final award is placed by distance from the guide, obstacles then keep clear of
 * both, and normal awards take cells still free. Fog comes last, because it sorts cells by their
 * awards and because the reachability test used for obstacles would treat fog as a barrier. The
 * stages share `board`, and the order of their random draws is part of the result: adding,
 * dropping or moving one changes the layout a seed gives.
 */
#include "minigames/explore/model/ExploreGridGeneration.h"

#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/RandomPicks.h"
#include "minigames/explore/model/NPCEventCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

constexpr char kTag[] = "Window_ExploreGame";

bool HasTagName(const std::vector<std::string>& tags, EExploreAwardTag tag) {
  return std::ranges::find(tags, EnumName(tag)) != tags.end();
}

// The upper end is left out, so Draw(100) gives 0 to 99.
int Draw(int count) { return Random::Range(0, count); }

template <class T>
T DrawOne(const std::vector<T>& list) {
  // The list must not be empty, as no index would be valid; callers test for that first.
  return list.at(Draw(static_cast<int>(list.size())));
}

// "distance:weight" entries; of two for one distance the first counts.
std::vector<std::pair<int, int>> ParseDistanceWeights(const std::vector<std::string>& entries) {
  std::vector<std::pair<int, int>> pairs;
  for (const std::string& entry : entries) {
    const size_t colon = entry.find(':');
    // An entry without a colon is skipped; "4:25" becomes distance 4 with weight 25.
    if (colon == std::string::npos) continue;
    const int distance = ToInt(entry.substr(0, colon)), weight = ToInt(entry.substr(colon + 1));
    if (std::ranges::none_of(pairs, [&](const auto& pair) { return pair.first == distance; })) {
      pairs.emplace_back(distance, weight);
    }
  }
  return pairs;
}

}  // namespace

float ExploreCostPolynomial(const ExploreMapCfgItem& map, int64_t foundRouteCount) {
  const float n = static_cast<float>(foundRouteCount);
  // With ratios 0.5, 2 and 10 and 4 routes found this is 8 + 8 + 10 = 26.
  return ToFloat(map.ActionRatioA) * n * n + ToFloat(map.ActionRatioB) * n + ToFloat(map.ActionRatioC);
}

ExploreGridGeneration::ExploreGridGeneration(Shared<ExploreMapCfgItem> map, int64_t foundRouteCount)
    : map(std::move(map)), foundRouteCount(foundRouteCount) {}

int64_t ExploreGridGeneration::DrawRange(const std::vector<std::string>& range) {
  if (range.size() < 2) {
    Log::e(kTag, MString::Format("探索地图的范围只有{0}项，按0计", range.size()));
    return 0;
  }
  const int low = ToInt(range[0]), high = ToInt(range[1]);
  // {"2", "4"} draws 2, 3 or 4. A reversed range such as {"5", "2"} gives its first number, 5,
  // without a draw.
  return high < low ? low : Random::Range(low, high + 1);
}

int64_t ExploreGridGeneration::GetPropertyActionValue() const {
  const auto& range = map->ActionFloatRange;
  // A missing end counts as 0, so an empty range makes every tile free.
  const float low = range.size() > 0 ? ToFloat(range[0]) : 0, high = range.size() > 1 ? ToFloat(range[1]) : 0;
  const float factor = low + Random::Value() * (high - low);
  // Rounds up to whole points: a polynomial of 26 with a factor of 0.9 is 23.4 and costs 24.
  return CeilToInt(ExploreCostPolynomial(*map, foundRouteCount) * factor);
}

int64_t ExploreGridGeneration::LowPoolThreshold() const {
  const float most = map->ActionFloatRange.size() > 1 ? ToFloat(map->ActionFloatRange[1]) : 0;
  // Uses the same polynomial and rounding as a tile's cost, with the factor at the upper end of
  // its range: 26 * 1.2 = 31.2 gives 32. Changing one formula without the other would break the
  // match.
  return CeilToInt(ExploreCostPolynomial(*map, foundRouteCount) * most);
}

void ExploreGridGeneration::PlaceGuide() {
  // Replaces the whole board, so anything placed earlier is lost.
  board = ExploreBoard(static_cast<int>(map->MapXCount), static_cast<int>(map->MapYCount));
  if (!board.cells.empty()) board.guide = DrawOne(board.cells).index;
}

bool ExploreGridGeneration::PlaceFinalAward(const ExploreFinalAwardChoices& choices) {
  if (map->FinalAwardGrid.empty()) {
    Log::i(kTag, "未能成功生成最终大奖,因为未查找到合适的最终大奖盛放容器");
    return false;
  }
  std::vector<Shared<SpotServiceCfgsItem>> services =
      choices.hasUpgradableRoute ? choices.services : decltype(services){};
  // The service given last time is left out only while another remains; a single candidate may
  // repeat.
  if (services.size() > 1) {
    const auto last = std::ranges::find_if(services, [&](const auto& s) { return s->ID == choices.lastServiceId; });
    if (last != services.end()) services.erase(last);
  }
  std::optional<ExploreAwardInfo> award;
  // These two are lambdas so that the draw for a service happens only if a service is really
  // chosen. A spot needs no draw, being the first in the list.
  const auto spot = [&] {
    return ExploreAwardInfo{.type = ExploreGridAwardType::SpotOrService, .route = choices.spots.front()};
  };
  const auto service = [&] {
    return ExploreAwardInfo{.type = ExploreGridAwardType::SpotOrService, .service = DrawOne(services)};
  };
  if (choices.spots.empty() && services.empty()) {
    // One list of weights spans events first and goods after them, so with 3 events a pick of 4
    // means goods[1].
    std::vector<int> weights;
    for (const auto& event : choices.finalEvents) weights.push_back(event->GetWeight());
    std::vector<Shared<ExploreGoodsAward>> goods;
    for (const auto& row : map->GoodsAward) {
      if (HasTagName(row->AwardTags, EExploreAwardTag::FinalAward)) {
        goods.push_back(row);
        weights.push_back(row->GetWeight());
      }
    }
    if (!weights.empty()) {
      const size_t pick = PickIndexByWeight(weights);
      if (pick < choices.finalEvents.size()) {
        award = ExploreAwardInfo{.type = ExploreGridAwardType::NPCEvent, .npcEvent = choices.finalEvents[pick]};
      } else {
        award = ExploreAwardInfo::OfGoods(goods[pick - choices.finalEvents.size()], {});
      }
    }
  } else if (services.empty()) {
    award = spot();
  } else if (choices.spots.empty()) {
    award = service();
  } else {
    // The number is drawn even when a streak decides. A long enough run of spots forces a service
    // and is tested first; otherwise a long enough run of services forces a spot. With neither, a
    // FinalAwardIsSpotPct of 60 makes 0 to 59 a spot and 60 to 99 a service.
    const int e = Draw(100);
    const bool isService =
        choices.continueSpotCount >= choices.keepCountMustServiceExplore ||
        (choices.continueServiceCount < choices.keepCountMustSpotExplore && e >= map->FinalAwardIsSpotPct);
    award = isService ? service() : spot();
  }
  if (!award) {
    Log::i(kTag, "未能成功生成最终大奖");
    return false;
  }
  // `FinalAwardCell` and the fog stage recognise the final award by this flag, not by its tag.
  award->isFinal = true;
  award->tags = {EExploreAwardTag::FinalAward};

  // Cells by their distance from the guide, distances in the order they first occur.
  std::vector<std::pair<int, std::vector<ExploreIndex>>> groups;
  for (const ExploreCellInfo& cell : board.cells) {
    if (cell.index == board.guide) continue;
    const int distance = ExploreBoard::Distance(cell.index, board.guide);
    auto group = std::ranges::find_if(groups, [&](const auto& g) { return g.first == distance; });
    if (group == groups.end()) group = groups.insert(groups.end(), {distance, {}});
    group->second.push_back(cell.index);
  }
  const std::vector<std::pair<int, int>> configured = ParseDistanceWeights(map->FinalAwardDisWeight);
  std::vector<std::pair<int, int>> draws;
  for (const auto& [distance, cells] : groups) {
    const auto pair = std::ranges::find_if(configured, [&](const auto& p) { return p.first == distance; });
    // Only distances that occur on this board and have a positive weight take part, so a draw from
    // this list always finds its cells.
    if (pair != configured.end() && pair->second > 0) draws.push_back(*pair);
  }
  // When no configured distance fits the board, the whole configured list is drawn from and the
  // loop below moves closer to the guide.
  if (draws.empty()) draws = configured;
  if (draws.empty()) {
    Log::e(kTag, MString::Format("探索地图{0}没有可用的最终大奖距离", map->ID));
    return false;
  }
  std::vector<int> weights;
  for (const auto& pair : draws) weights.push_back(pair.second);
  const int drawn = draws[PickIndexByWeight(weights)].first;
  const std::vector<ExploreIndex>* group = nullptr;
  // If 9 is drawn and the farthest cells lie at 6, then 9, 8 and 7 find nothing and the group at 6
  // is used. Distance 0 is the guide's own cell and is never reached.
  for (int distance = drawn; distance >= 1 && !group; --distance) {
    const auto found = std::ranges::find_if(groups, [&](const auto& g) { return g.first == distance; });
    if (found != groups.end()) group = &found->second;
  }
  if (!group) {
    Log::e(kTag, MString::Format("探索地图{0}没有可用的最终大奖距离", map->ID));
    return false;
  }
  board.Find(DrawOne(*group))->award = std::move(award);
  return true;
}

void ExploreGridGeneration::PlaceObstacles(int obstacleLooks) {
  std::vector<ExploreObstacleCfg> rows = map->ObstacleRange;
  // Longest chains go first, and rows of equal length keep their configured order. A copy is
  // sorted, leaving the shared map as it was.
  std::ranges::stable_sort(rows, std::greater<>(), &ExploreObstacleCfg::ContinueCount);
  for (const ExploreObstacleCfg& row : rows) {
    if (row.ObstacleCount.size() < 2) continue;
    const int64_t clusters = DrawRange(row.ObstacleCount);
    Log::i("Explore Spawn Obstacle:", MString::Format("{0}个{1}相连", clusters, row.ContinueCount));
    // Each pass places at most one obstacle, so 2 chains of 3 take 6 passes.
    for (int64_t placed = 0; placed < row.ContinueCount * clusters; ++placed) {
      std::vector<std::pair<ExploreIndex, size_t>> retained;
      for (const ExploreCellInfo& cell : board.cells) {
        if (cell.index == board.guide || cell.award || cell.hasObstacle()) continue;
        // Refuses a cell whose loss would cut the guide off from a free cell. The final award's
        // cell is among those tested, so it stays within reach.
        if (board.CheckHaveAnyNotObstacleGridCantGo({cell.index})) continue;
        const size_t size = board.GetConnectObstacleGrid(cell.index).size();
        // The size counts this cell with the chain it would join. For chains of 3, a cell touching
        // a pair gives 3 and qualifies, while one joining a pair to a single obstacle gives 4 and
        // does not.
        if (static_cast<int64_t>(size) <= row.ContinueCount) retained.emplace_back(cell.index, size);
      }
      // The pass is lost without an error, so a crowded board ends up with fewer obstacles than
      // drawn.
      if (retained.empty()) continue;
      // Preferring the largest size finishes a chain before the next one starts. For chains of 3,
      // sizes go 1, 2, 3; cells touching the full chain would then make 4, so the next obstacle
      // starts apart from it where there is room.
      const size_t largest = std::ranges::max(retained, {}, &std::pair<ExploreIndex, size_t>::second).second;
      std::vector<ExploreIndex> best;
      for (const auto& [index, size] : retained) {
        if (size == largest) best.push_back(index);
      }
      const ExploreIndex chosen = DrawOne(best);
      // An obstacle takes the look of a neighbouring one, so a growing chain stays uniform; only
      // one with no such neighbour draws a look.
      int look = -1;
      for (const ExploreIndex around : board.GetAroundEightGrid(chosen)) {
        if (board.Find(around)->hasObstacle()) {
          look = board.Find(around)->obstacle;
          break;
        }
      }
      // The lower limit of 1 keeps the draw valid when there are no looks to choose from, giving
      // look 0.
      board.Find(chosen)->obstacle = look >= 0 ? look : Draw(std::max(1, obstacleLooks));
    }
  }
}

void ExploreGridGeneration::PlaceNormalAwards(EExploreAwardTag tag, const std::vector<Shared<NPCEventCfgsItem>>& events,
                                              const Shared<NPCEventCfgsItem>& forcedEvent) {
  // A tag other than the two named here falls to the second award range.
  const std::vector<std::string>* range = tag == EExploreAwardTag::NormalNPC1     ? &map->NormalNPCEventRange
                                          : tag == EExploreAwardTag::NormalAward1 ? &map->NormalPropAwardRange
                                                                                  : &map->NormalPropAward2Range;
  const int64_t count = DrawRange(*range);

  std::vector<Shared<ExploreGoodsAward>> goods;
  std::vector<Shared<NPCEventCfgsItem>> encounters;
  std::vector<int> weights;
  if (forcedEvent && tag == EExploreAwardTag::NormalNPC1) {
    // The tutorial's encounter is the only thing its stage can draw.
    encounters = {forcedEvent};
    weights = {forcedEvent->GetWeight()};
  } else {
    for (const auto& row : map->GoodsAward) {
      if (HasTagName(row->AwardTags, tag)) {
        goods.push_back(row);
        weights.push_back(row->GetWeight());
      }
    }
    // With a forced event the other stages get no encounters at all and draw from goods alone.
    for (const auto& event : forcedEvent ? decltype(events){} : events) {
      if (HasTagName(event->AwardTags, tag)) {
        encounters.push_back(event);
        weights.push_back(event->GetWeight());
      }
    }
  }
  std::vector<Shared<ExploreGoodsAward>> drawnGoods;
  std::vector<Shared<NPCEventCfgsItem>> drawnEvents;
  // Weights are not reduced after a pick, so the same row can come up several times. With no
  // candidates nothing is drawn, whatever the count.
  for (int64_t draw = 0; draw < count && !weights.empty(); ++draw) {
    const size_t pick = PickIndexByWeight(weights);
    // Goods come first in this list of weights, the reverse of the final award's; the offset must
    // follow the order in which the weights were added.
    pick < goods.size() ? drawnGoods.push_back(goods[pick]) : drawnEvents.push_back(encounters[pick - goods.size()]);
  }

  // Awards keep off the guide, the final award, and the cells beside either.
  std::vector<ExploreIndex> kept{board.guide};
  for (const ExploreIndex around : board.GetAroundFourGrid(board.guide)) kept.push_back(around);
  const ExploreCellInfo* final = board.FinalAwardCell();
  // Without a final award, {0, 0} and the cells beside it are kept free instead.
  const ExploreIndex goal = final ? final->index : ExploreIndex{0, 0};
  kept.push_back(goal);
  for (const ExploreIndex around : board.GetAroundFourGrid(goal)) kept.push_back(around);
  std::vector<ExploreIndex> freeCells;
  for (const ExploreCellInfo& cell : board.cells) {
    if (!cell.award && !cell.hasObstacle() && !IsAmong(kept, cell.index)) freeCells.push_back(cell.index);
  }
  // Encounters are placed before goods, so when free cells run out it is the goods that are
  // dropped first.
  for (const auto& event : drawnEvents) {
    PlaceAward({.type = ExploreGridAwardType::NPCEvent, .tags = {tag}, .npcEvent = event}, freeCells);
  }
  for (const auto& row : drawnGoods) PlaceAward(ExploreAwardInfo::OfGoods(row, {tag}), freeCells);
}

void ExploreGridGeneration::PlaceAward(ExploreAwardInfo award, std::vector<ExploreIndex>& freeCells) {
  if (freeCells.empty()) return;
  std::vector<ExploreIndex> apart;
  for (const ExploreIndex index : freeCells) {
    const auto around = board.GetAroundFourGrid(index);
    if (std::ranges::none_of(around, [&](ExploreIndex a) { return board.Find(a)->award.has_value(); })) {
      apart.push_back(index);
    }
  }
  // Cells with no award on their four sides are preferred. When none is left, the first free cell
  // in creation order is taken, without a draw.
  const ExploreIndex chosen = apart.empty() ? freeCells.front() : DrawOne(apart);
  board.Find(chosen)->award = std::move(award);
  // Keeps the next award of this stage from landing on the same cell and replacing this one.
  std::erase(freeCells, chosen);
}

void ExploreGridGeneration::CoverWithFog(int64_t keepFinalUncoveredUpTo) {
  std::vector<ExploreIndex> toCover, awards1, awards2;
  for (const ExploreCellInfo& cell : board.cells) {
    if (cell.index == board.guide) continue;
    // Cells without an award are all covered, those with obstacles included; only the guide's cell
    // is exempt.
    if (!cell.award) {
      toCover.push_back(cell.index);
    } else if (cell.award->isFinal) {
      // With a limit of 2, the final award lies open at 2 found routes and is covered from 3 on.
      if (foundRouteCount > keepFinalUncoveredUpTo) toCover.push_back(cell.index);
    } else if (cell.award->type == ExploreGridAwardType::NPCEvent) {
      continue;
    } else if (cell.award->HasTag(EExploreAwardTag::NormalAward1)) {
      awards1.push_back(cell.index);
    } else if (cell.award->HasTag(EExploreAwardTag::NormalAward2)) {
      awards2.push_back(cell.index);
    }
  }
  // The list is taken by value and shrinks with each pick, so no cell is covered twice. A number
  // above its size covers the whole list.
  const auto coverSome = [&](std::vector<ExploreIndex> list, const std::vector<std::string>& range) {
    const int64_t wanted = DrawRange(range);
    for (int64_t n = 0; n < wanted && !list.empty(); ++n) {
      const ExploreIndex pick = DrawOne(list);
      toCover.push_back(pick);
      std::erase(list, pick);
    }
  };
  coverSome(awards1, map->NormalAward1FragRange);
  coverSome(awards2, map->NormalAward2FragRange);

  // Rounds up so that the three shares together suffice: 10 tiles give 4 each. The shares steer
  // the choice but do not limit it, and one can fall below zero.
  const int64_t quota = (static_cast<int64_t>(toCover.size()) + 2) / 3;
  std::array<int64_t, 3> quotas{quota, quota, quota};
  for (ExploreCellInfo& cell : board.cells) {
    if (!IsAmong(toCover, cell.index)) continue;
    std::vector<ETGPropertyType> candidates = EnumValues<ETGPropertyType>();
    const ExploreIndex at = cell.index;
    for (const ExploreIndex side : {ExploreIndex{at.x - 1, at.y}, ExploreIndex{at.x + 1, at.y},
                                    ExploreIndex{at.x, at.y - 1}, ExploreIndex{at.x, at.y + 1}}) {
      const ExploreCellInfo* neighbour = board.Find(side);
      // Side by side tiles get different properties. Cells are visited in creation order, so at
      // most two sides, the one above and the one to the left, already have a tile, and one of
      // three properties is always left.
      if (neighbour && neighbour->frag && IsAmong(toCover, side)) std::erase(candidates, neighbour->frag->property);
    }
    ETGPropertyType property = candidates.front();
    if (candidates.size() > 1) {
      // Of the properties still allowed, those with the largest remaining share are drawn from:
      // shares of 4, 2 and 4 leave the first and third.
      const ETGPropertyType most =
          std::ranges::max(candidates, {}, [&](auto p) { return quotas[static_cast<size_t>(p)]; });
      std::erase_if(candidates,
                    [&](auto p) { return quotas[static_cast<size_t>(p)] < quotas[static_cast<size_t>(most)]; });
      property = DrawOne(candidates);
    }
    --quotas[static_cast<size_t>(property)];
    cell.frag = ExploreFragInfo{property, GetPropertyActionValue(), EFragStatus::None};
  }
  // Runs after all tiles exist, turning those around the guide, corners included, from hidden to
  // visible. Without it every fogged neighbour would be refused by `CheckCanGoToTargetGrid`,
  // however full the pools.
  for (const ExploreIndex around : board.GetAroundEightGrid(board.guide)) {
    if (auto& frag = board.Find(around)->frag; frag && frag->status == EFragStatus::None) {
      frag->status = EFragStatus::ShowProperty;
    }
  }
}
