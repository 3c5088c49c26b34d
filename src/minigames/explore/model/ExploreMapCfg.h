#pragma once

#include "data/BaseCfgs.h"
#include "data/goods/GoodsItem.h"

// The stages in which awards are laid on an explore map.
ENUM(EExploreAwardTag, FinalAward, NormalNPC1, NormalAward1, NormalAward2)

// Goods that may lie on a map.
struct ExploreGoodsAward : IExGoods {
  std::string FID;
  std::vector<std::string> AwardTags;  // the stages that may draw it
  int64_t Weight = 0;
  std::string GoodsID;
  int64_t GoodsCount = 0;
  std::string CountType;
  std::vector<std::string> Value;
  FIELDS(FID, AwardTags, Weight, GoodsID, GoodsCount, CountType, Value)

  int GetWeight() const { return static_cast<int>(Weight); }
  std::string GetGoodsID() const override { return GoodsID; }
  std::string GetGoodsCount() const override { return std::to_string(GoodsCount); }
  std::string GetCountType() const override { return CountType; }
  std::vector<std::string> GetValue() const override { return Value; }
};

struct ExploreObstacleCfg {
  std::string FID;
  int64_t ContinueCount = 0;               // cells in one cluster
  std::vector<std::string> ObstacleCount;  // the fewest and the most clusters
  FIELDS(FID, ContinueCount, ObstacleCount)
};

// A map needs one of these to get a final award; where the award goes is decided by distance alone.
struct ExploreFinalAwardGrid {
  std::string FID;
  int64_t Weight = 0;
  int64_t X = 0;
  int64_t Y = 0;
  FIELDS(FID, Weight, X, Y)

  int GetWeight() const { return static_cast<int>(Weight); }
};

// Two award forms that no table holds at present.
struct ExploreFinalAward {
  std::string FID;
  std::string ID;
  int64_t Weight = 0;
  std::string Type;
  std::vector<std::string> Args;
  FIELDS(FID, ID, Weight, Type, Args)
};

struct ExploreNPCEventAward {
  std::string FID;
  std::vector<std::string> AwardTags;
  std::string NPCEventID;
  int64_t Weight = 0;
  FIELDS(FID, AwardTags, NPCEventID, Weight)
};

// One kind of explore map. Ranges are two texts.
struct ExploreMapCfgItem {
  std::string ID;
  int64_t MapXCount = 0;
  int64_t MapYCount = 0;
  int64_t FinalAwardIsSpotPct = 0;
  std::vector<std::string> NormalNPCEventRange;
  std::vector<std::string> NormalPropAwardRange;
  std::vector<std::string> NormalPropAward2Range;
  std::vector<std::string> NormalAward1FragRange;  // how many of those awards hide under fog
  std::vector<std::string> NormalAward2FragRange;
  int64_t ADAddAction = 0;
  std::string ADAddActionGrow;
  // With n routes found, a fog tile costs A n² + B n + C, times a factor from ActionFloatRange.
  std::string ActionRatioA;
  std::string ActionRatioB;
  std::string ActionRatioC;
  std::vector<std::string> ActionFloatRange;
  std::vector<std::string> FinalAwardDisWeight;  // "distance:weight"
  std::vector<Shared<ExploreGoodsAward>> GoodsAward;
  std::vector<ExploreObstacleCfg> ObstacleRange;
  std::vector<ExploreFinalAwardGrid> FinalAwardGrid;
  FIELDS(ID, MapXCount, MapYCount, FinalAwardIsSpotPct, NormalNPCEventRange, NormalPropAwardRange,
         NormalPropAward2Range, NormalAward1FragRange, NormalAward2FragRange, ADAddAction, ADAddActionGrow,
         ActionRatioA, ActionRatioB, ActionRatioC, ActionFloatRange, FinalAwardDisWeight, GoodsAward, ObstacleRange,
         FinalAwardGrid)

  // What one ad adds to each of the guide's three pools.
  int64_t GetADAddAction() const;
};

class ExploreMapCfg : public BaseCfgs<ExploreMapCfgItem> {};

DECLARE_TABLE(ExploreMapCfg)
