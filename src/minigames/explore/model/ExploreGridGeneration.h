#pragma once

#include "minigames/explore/model/ExploreBoard.h"

// What the rest of the world says about the store, for the choice of the final award.
struct ExploreFinalAwardChoices {
  std::vector<Shared<TravelRouteCfgsItem>> spots;     // not found yet, in the store's order
  bool hasUpgradableRoute = false;                    // a signed route below its top level
  std::vector<Shared<SpotServiceCfgsItem>> services;  // below their top level, their conditions met
  std::vector<Shared<NPCEventCfgsItem>> finalEvents;  // unlocked, for the final-award pool
  int64_t continueSpotCount = 0, continueServiceCount = 0;
  std::string lastServiceId;
  int64_t keepCountMustServiceExplore = 0, keepCountMustSpotExplore = 0;
};

// Lays out one explore game on a board, step by step in the game's order. Every draw comes from the game's source of
// chance, so a seeded game repeats.
class ExploreGridGeneration {
 public:
  ExploreGridGeneration(Shared<ExploreMapCfgItem> map, int64_t foundRouteCount);

  ExploreBoard board;

  // The grid, and the guide on a cell drawn among all.
  void PlaceGuide();
  // False when the game gets no final award.
  bool PlaceFinalAward(const ExploreFinalAwardChoices& choices);
  void PlaceObstacles(int obstacleLooks);
  // Draws the stage's count and places its awards; `forcedEvent` stands for every encounter the stage could draw.
  void PlaceNormalAwards(EExploreAwardTag tag, const std::vector<Shared<NPCEventCfgsItem>>& events,
                         const Shared<NPCEventCfgsItem>& forcedEvent);
  void CoverWithFog(int64_t keepFinalUncoveredUpTo);

  // One tile's cost: the map's polynomial in the routes found, times a factor drawn from its range.
  int64_t GetPropertyActionValue() const;
  // The most a tile can cost, below which a pool counts as low.
  int64_t LowPoolThreshold() const;
  // An integer drawn from a range of two texts, both ends included; a short list counts as 0.
  static int64_t DrawRange(const std::vector<std::string>& range);

  Shared<ExploreMapCfgItem> map;
  int64_t foundRouteCount = 0;

 private:
  void PlaceAward(ExploreAwardInfo award, std::vector<ExploreIndex>& freeCells);
};

// The cost polynomial of a map, for the window's low-pool refill as well.
float ExploreCostPolynomial(const ExploreMapCfgItem& map, int64_t foundRouteCount);
