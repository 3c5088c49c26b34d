/*
 * Changes one route's status, level and times during play, and repairs them after a load.
 * SetStatus and SetLv write their field first and broadcast last, so listeners read the new state.
 * The score is a cached value worked out from status, level and the route's table row. The repair
 * steps write the fields directly and report to the record they are given, without broadcasting.
 */
#include "worldmap/model/RouteUserDataArgs.h"

#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "hall/model/LevelRows.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/model/WorldMapTuning.h"

// Finding stamps the server time, which KeepFound later takes as proof that the route was found.
// The cached score stays as it was until SetLv runs.
void RouteUserDataArgs::SetStatus(ERouteStatus status) {
  m_Status = status;
  if (status == ERouteStatus::Find) {
    m_FindTimeStamp = TimeHelper::GetServerTime();
    // The default routes of a new game are found before any observer exists.
    if (onRouteFound) onRouteFound();
  }
  MEventCentre::Broadcast(MEventType::OnRouteStatusChangedArgs, OnRouteStatusChangedArgs{m_RouteId, status});
}

void RouteUserDataArgs::SetLv(int64_t level) {
  m_Lv = level;
  CaluteSpotScoreValue();
  MEventCentre::Broadcast(MEventType::OnRouteLvChangedArgs, OnCommonStringArgs{m_RouteId});
}

void RouteUserDataArgs::SetNextOpenUpTime(int64_t time) {
  m_NextOpenUpTime = time;
  GameDataMgr::_RouteUserData()->SaveData();
}

int64_t RouteUserDataArgs::spotScoreValue() {
  // The cache is not among the saved fields, so a loaded route works its score out on first use.
  if (!m_SpotScoreValue) CaluteSpotScoreValue();
  return *m_SpotScoreValue;
}

// An unsigned route, or one without a table row, scores 0, so signing must set the status before
// the level.
void RouteUserDataArgs::CaluteSpotScoreValue() {
  const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(m_RouteId);
  const bool counts = route && m_Status == ERouteStatus::Sign;
  m_SpotScoreValue = counts ? LevelRows::SumUpTo(route->RouteLV, &RouteLVItem::AwardSpotScore, m_Lv) : 0;
}

void RouteUserDataArgs::KeepFound(BaseUserData& record, bool signsWhenFound) {
  if (m_Status == ERouteStatus::Sign || m_FindTimeStamp <= 0) return;
  // Only a signed route takes a level.
  const bool wasSigned = signsWhenFound || m_Lv > 0;
  // With a find time set, None at level 3 becomes Sign, and None at level 0 becomes Find unless
  // signsWhenFound. Find at level 0 stays as it is unless signsWhenFound.
  if (m_Status != ERouteStatus::None && !wasSigned) return;
  const ERouteStatus loaded = m_Status;
  m_Status = wasSigned ? ERouteStatus::Sign : ERouteStatus::Find;
  record.NoteClamped(m_RouteId + ".m_Status", fmt::format("{} was found{} and becomes {}", EnumName(loaded),
                                                          wasSigned ? " and signed" : "", EnumName(m_Status)));
}

void RouteUserDataArgs::KeepTimesBehind(BaseUserData& record, const std::string& routeId, int64_t now) {
  record.KeepBehind(m_NextOpenUpTime, now, Tuning<WorldMapTuning>()->OpenUpGameCD, routeId + ".m_NextOpenUpTime");
  record.KeepBehind(m_FindTimeStamp, now, 0, routeId + ".m_FindTimeStamp");
}

void RouteUserDataArgs::ClampLoaded(BaseUserData& record, const std::string& routeId, int64_t maxLv, int64_t now) {
  if (m_RouteId != routeId) record.NoteClamped(routeId, "takes its id from its key");
  m_RouteId = routeId;
  record.KeepWithin(m_Lv, 0, maxLv, routeId + ".m_Lv");
  record.KeepTime(m_NextOpenUpTime, now, Tuning<WorldMapTuning>()->OpenUpGameCD, routeId + ".m_NextOpenUpTime");
  record.KeepTime(m_FindTimeStamp, now, 0, routeId + ".m_FindTimeStamp");
  for (auto it = m_ServiceProvideLv.begin(); it != m_ServiceProvideLv.end(); ++it) {
    int lent = it->second;
    // The limit is brought into int range before the cast: a negative maxLv gives 0, and one above
    // INT32_MAX gives INT32_MAX.
    record.KeepWithin(lent, 0, static_cast<int>(std::clamp<int64_t>(maxLv, 0, INT32_MAX)), routeId + "." + it->first);
    it.value() = lent;
  }
}
