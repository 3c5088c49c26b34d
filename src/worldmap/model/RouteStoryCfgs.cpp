/*
 * Indexes the stories by route as the table loads; the first story of a route wins, and later ones
 * are only logged.
 */
#include "worldmap/model/RouteStoryCfgs.h"

#include "core/Collections.h"
#include "core/Log.h"

REGISTER_TABLE(RouteStoryCfgs, 320)

void RouteStoryCfgs::DoAfterConfigLoaded() {
  for (const auto& story : datas) {
    if (!m_StoriesByRoute.emplace(story->RouteID, story).second)
      Log::w("RouteStoryCfgs", "重复的路线剧情配置:" + story->RouteID);
  }
}

Shared<RouteStoryCfgsItem> RouteStoryCfgs::TryGetRouteStoryByRouteID(const std::string& routeId) const {
  return _TryGetValueSafely(m_StoriesByRoute, routeId);
}
