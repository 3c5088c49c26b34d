#pragma once

#include <optional>

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"

// One round of a route's open-up game.
struct RouteTGCfgs {
  std::string FID;
  std::string TGID;  // the rival guide
  int64_t TGLv = 0;
  std::string TGPropertyType;  // an ETGPropertyType; any other text means a random one
  FIELDS(FID, TGID, TGLv, TGPropertyType)
};

struct RouteLVItem {
  std::string FID;
  int64_t Level = 0;
  std::string SignTime;  // seconds at the sign desk
  int64_t SignCoins = 0;
  int64_t AwardSpotScore = 0;
  int64_t PerCusGoodRate = 0;
  FIELDS(FID, Level, SignTime, SignCoins, AwardSpotScore, PerCusGoodRate)

  // What a customer pays, with the agency's sign bonus.
  int64_t GetCurSignPrice() const;
};

// A travel route of a store.
struct TravelRouteCfgsItem {
  std::string FID;
  std::string ID;
  int64_t AddExplorePowerLimit = 0;
  int64_t AddExplorePowerConsume = 0;
  std::vector<GoodsItem> OpenUpAward;
  std::vector<Shared<::RouteTGCfgs>> RouteTGCfgs;  // none: the route is signed as soon as it is found
  std::vector<Shared<RouteLVItem>> RouteLV;
  FIELDS(FID, ID, AddExplorePowerLimit, AddExplorePowerConsume, OpenUpAward, RouteTGCfgs, RouteLV)

  Shared<RouteLVItem> GetTargetLvItem(int64_t level) const;
  int64_t GetMaxLv() const;
};

// A prize shown before exploring from a store.
struct ExploreAwardPools {
  std::string FID;
  std::string GoodsID;
  FIELDS(FID, GoodsID)
};

struct QTELiveRoomIdsCfgs {
  std::string FID;
  std::string QTELiveRoomID;
  FIELDS(FID, QTELiveRoomID)
};

// A piece that can drop on the bus-tour boards of a store.
struct BusTourGroupEliminateEleCfg {
  std::string FID;
  std::string EleType;            // an EEliminate
  std::vector<std::string> Args;  // for goods: id and amount
  int64_t Weight = 0;
  FIELDS(FID, EleType, Args, Weight)

  int GetWeight() const { return static_cast<int>(Weight); }
};

// A store, with everything that starts from it: routes, explores and bus tours.
struct TAStoreCfgsItem {
  std::string ID;
  int64_t Price = 0;
  int64_t BuildCD = 0;  // seconds
  int64_t VideoFixCoin = 0;
  std::vector<Condition> TABuildCond;
  std::vector<Shared<TravelRouteCfgsItem>> TravelRouteCfgs;

  std::vector<std::string> ExplorePrice;  // by the number of this store's routes found
  int64_t TGExploreCD = 0;                // seconds that a guide rests after exploring
  std::string ExploreTGScoreRatioA;
  std::string ExploreTGScoreRatioB;
  std::string ExploreTGScoreRatioC;
  std::vector<std::string> ExploreGameIDs;
  std::vector<::ExploreAwardPools> ExploreAwardPools;

  std::string BusTGroupAwardGoodsId;
  int64_t BusTGroupTGScore = 0;
  int64_t BusTGroupDiffLv = 0;
  std::vector<std::string> OneLineGridSize;
  std::vector<std::string> OneLineTargetStepRange;
  std::vector<std::string> OneLineSpotRange;
  std::vector<std::string> OneLineServiceRange;
  std::vector<std::string> OneLineObstacleRange;
  std::vector<std::string> EliminateGridSize;
  std::vector<Shared<BusTourGroupEliminateEleCfg>> EliminateEle;
  std::vector<QTELiveRoomIdsCfgs> QTELiveRoom;
  FIELDS(ID, Price, BuildCD, VideoFixCoin, TABuildCond, TravelRouteCfgs, ExplorePrice, TGExploreCD,
         ExploreTGScoreRatioA, ExploreTGScoreRatioB, ExploreTGScoreRatioC, ExploreGameIDs, ExploreAwardPools,
         BusTGroupAwardGoodsId, BusTGroupTGScore, BusTGroupDiffLv, OneLineGridSize, OneLineTargetStepRange,
         OneLineSpotRange, OneLineServiceRange, OneLineObstacleRange, EliminateGridSize, EliminateEle, QTELiveRoom)

  int64_t GetExplorePrice() const;
  bool IsAllRouteFind() const;
  int64_t GetTAStoreMaxLv() const;

 private:
  size_t CountFoundRoutes() const;
};

// The stores in build order. The first is the main store.
class TAStoreCfgs : public BaseCfgs<TAStoreCfgsItem> {
 public:
  // Every route by id, store after store: the order in which routes are placed.
  const OrderedMap<std::string, Shared<TravelRouteCfgsItem>>& allTravelRouteCfgD() const { return m_Routes; }
  Shared<TravelRouteCfgsItem> GetTravelRouteCfgById(const std::string& routeId) const;
  // From 0; -1 for an unknown store.
  int GetTAStoreOrder(const std::string& storeId) const;
  int64_t GetTargetLvPerCusGoodRate(const std::string& routeId, int64_t level) const;
  // The name of the property that an open-up round is fought on.
  static std::string ConvertETGCompeteTypeToStr(const std::string& type);
  // The guides' table hooks itself in: the name of a guide property, nothing for a text that names none.
  static inline std::optional<std::string> (*propertyName)(const std::string& type) = nullptr;

 protected:
  void DoAfterConfigLoaded() override;

 private:
  OrderedMap<std::string, Shared<TravelRouteCfgsItem>> m_Routes;
};

DECLARE_TABLE(TAStoreCfgs)
