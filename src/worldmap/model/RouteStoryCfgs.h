#pragma once

#include "data/BaseCfgs.h"
#include "data/goods/GoodsItem.h"

// Goods that one line or answer of a route's story pays.
struct RouteAwardAction {
  std::string FID;
  std::string ID;
  std::string StoryChatActionID;
  std::vector<GoodsItem> GoodsAward;
  FIELDS(FID, ID, StoryChatActionID, GoodsAward)
};

struct RouteStoryCfgsItem {
  std::string ID;
  std::string StoryChatID;
  std::string RouteID;
  std::string AwardTGID;  // a guide who joins with the story, or empty
  std::vector<RouteAwardAction> AwardAction;
  FIELDS(ID, StoryChatID, RouteID, AwardTGID, AwardAction)
};

// The chapters of the main story, each told when its route is found.
class RouteStoryCfgs : public BaseCfgs<RouteStoryCfgsItem> {
 public:
  Shared<RouteStoryCfgsItem> TryGetRouteStoryByRouteID(const std::string& routeId) const;

 protected:
  void DoAfterConfigLoaded() override;

 private:
  OrderedMap<std::string, Shared<RouteStoryCfgsItem>> m_StoriesByRoute;
};

DECLARE_TABLE(RouteStoryCfgs)
