#pragma once

class BaseUserData;

ENUM(ETAStoreStatus, NotBuild, InBuilding, WaiteCheck, AreadyBuilded)

// The saved state of one store. Its setters do not save; go through RouteUserData.
class TAStoreUserDataArgs {
 public:
  TAStoreUserDataArgs() = default;
  explicit TAStoreUserDataArgs(std::string storeId) : m_TAStoreId(std::move(storeId)) {}

  const std::string& taStoreId() const { return m_TAStoreId; }
  ETAStoreStatus status() const { return m_Status; }
  int64_t buildEndTime() const { return m_BuildEndTime; }
  // How many explores in a row ended on a service, or on a spot.
  int64_t continueExploreServiceCount() const { return m_ContinueExploreServiceCount; }
  int64_t continueExploreSpotCount() const { return m_ContinueExploreSpotCount; }
  int64_t exploreFindServiceSpotCount() const { return m_ExploreFindServiceSpotCount; }
  const std::string& lastExploreServiceId() const { return m_LastExploreServiceId; }

  // Announces the change.
  void SetIsBuildStatus(ETAStoreStatus status);
  void SetBuildEndTime(int64_t time) { m_BuildEndTime = time; }
  void SetContinueExploreServiceCount(int64_t count) { m_ContinueExploreServiceCount = std::max<int64_t>(count, 0); }
  void SetContinueExploreSpotCount(int64_t count) { m_ContinueExploreSpotCount = std::max<int64_t>(count, 0); }
  void SetExploreFindServiceSpotCount(int64_t count) { m_ExploreFindServiceSpotCount = std::max<int64_t>(count, 0); }
  void SetLastExploreServiceId(std::string serviceId) { m_LastExploreServiceId = std::move(serviceId); }

  // After a load: takes `storeId`, its key, as its id, and brings its build's end within `buildCD` of `now`.
  void ClampLoaded(BaseUserData& record, const std::string& storeId, int64_t buildCD, int64_t now);
  // After a load, before ClampLoaded: a store whose status reads as never built although it shows that it was, by
  // the end of its build, which only a build sets, or by `shownBuilt` (a store that every agency starts with), lost
  // its status to damage. It is never demoted by that: it is built, or still building while its build's end lies
  // ahead.
  void KeepBuilt(BaseUserData& record, bool shownBuilt, int64_t now);
  // For the record's KeepTimesBehind: the building ends at most its building time from now.
  void KeepTimesBehind(BaseUserData& record, const std::string& storeId, int64_t buildCD, int64_t now);

  // Not saved: the tour-group generator sets it before it draws a store.
  int Weight = 0;
  int GetWeight() const { return Weight; }

 private:
  std::string m_TAStoreId;
  ETAStoreStatus m_Status = ETAStoreStatus::NotBuild;
  int64_t m_BuildEndTime = 0;
  int64_t m_ContinueExploreServiceCount = 0;
  int64_t m_ContinueExploreSpotCount = 0;
  int64_t m_ExploreFindServiceSpotCount = 0;
  std::string m_LastExploreServiceId;
  FIELDS(m_TAStoreId, m_Status, m_BuildEndTime, m_ContinueExploreServiceCount, m_ContinueExploreSpotCount,
         m_ExploreFindServiceSpotCount, m_LastExploreServiceId)
};
