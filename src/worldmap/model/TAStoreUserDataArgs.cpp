/*
 * Changes a store's build status and repairs its fields after a load. The live setter broadcasts
 * the store's id, whereas the repairs assign the fields directly and broadcast nothing themselves.
 */
#include "worldmap/model/TAStoreUserDataArgs.h"

#include "core/MEventCentre.h"
#include "data/BaseUserData.h"
#include "worldmap/model/WorldMapEvents.h"

// The status is stored before the broadcast, so a listener that reads the store back finds the new
// value. Setting the same status again broadcasts again.
void TAStoreUserDataArgs::SetIsBuildStatus(ETAStoreStatus status) {
  m_Status = status;
  MEventCentre::Broadcast(MEventType::OnTAStoreStatusChanged_Args, OnCommonStringArgs{m_TAStoreId});
}

void TAStoreUserDataArgs::KeepBuilt(BaseUserData& record, bool shownBuilt, int64_t now) {
  if (m_Status != ETAStoreStatus::NotBuild || (!shownBuilt && m_BuildEndTime <= 0)) return;
  // With `now` at 1000, an end of 1500 gives InBuilding and an end of 900 gives AreadyBuilded;
  // `shownBuilt` skips the clock.
  m_Status = !shownBuilt && m_BuildEndTime > now ? ETAStoreStatus::InBuilding : ETAStoreStatus::AreadyBuilded;
  record.NoteClamped(m_TAStoreId + ".m_Status", "was built and becomes " + EnumName(m_Status));
}

void TAStoreUserDataArgs::KeepTimesBehind(BaseUserData& record, const std::string& storeId, int64_t buildCD,
                                          int64_t now) {
  record.KeepBehind(m_BuildEndTime, now, buildCD, storeId + ".m_BuildEndTime");
}

void TAStoreUserDataArgs::ClampLoaded(BaseUserData& record, const std::string& storeId, int64_t buildCD, int64_t now) {
  if (m_TAStoreId != storeId) record.NoteClamped(storeId, "takes its id from its key");
  m_TAStoreId = storeId;
  record.KeepTime(m_BuildEndTime, now, buildCD, storeId + ".m_BuildEndTime");
  record.KeepWithin(m_ContinueExploreServiceCount, 0, INT64_MAX, storeId + ".m_ContinueExploreServiceCount");
  record.KeepWithin(m_ContinueExploreSpotCount, 0, INT64_MAX, storeId + ".m_ContinueExploreSpotCount");
  record.KeepWithin(m_ExploreFindServiceSpotCount, 0, INT64_MAX, storeId + ".m_ExploreFindServiceSpotCount");
}
