#pragma once

#include "data/BaseUserData.h"
#include "worldmap/model/RouteUserDataArgs.h"
#include "worldmap/model/SpotServiceUserDataArgs.h"
#include "worldmap/model/TAStoreUserDataArgs.h"

struct LvBuildingItem;

// The saved world map: the player's home, and the state of every store, route and service.
// Asking about a configured id creates and saves its entry; an unknown id gives none, false or 0.
class RouteUserData : public BaseUserData {
 public:
  // The stores' observer hooks itself in to time the building of a store that has just been started.
  static inline void (*onStoreBuildStarted)(const std::string& storeId) = nullptr;

  void OnLoadFailAndNew() override;
  // Drops the stores, routes and services that the tables do not know, and keeps levels and times within them.
  void ClampLoaded() override;
  void KeepTimesBehind(int64_t now) override;
  void AfterLoaded() override;

  Shared<TAStoreUserDataArgs> GetTAStoreData(const std::string& storeId);
  Shared<RouteUserDataArgs> GetRouteData(const std::string& routeId);
  Shared<SpotServiceUserDataArgs> GetSpotServiceData(const std::string& serviceId);

  // The start region, and the area in it that is home to speakers of the system's language.
  std::string spawnAreaID() const { return m_SpawnAreaID.value_or(""); }
  std::string countryID() const { return m_CountryID.value_or(""); }
  void SetSpawnArea(const std::string& spawnAreaId);

  // A store is built in three steps: started (the caller has paid), finished, and seen by the player.
  bool BuildTAStore(const std::string& storeId);
  void OnTAStoreBuildedWaiteCheck(const std::vector<std::string>& storeIds);
  void OnTAStoreBuilded(const std::vector<std::string>& storeIds);
  bool CheckTAStoreIsBuild(const std::string& storeId);
  std::vector<Shared<TAStoreUserDataArgs>> GetTAStoreByBuildStatus(ETAStoreStatus status) const;
  bool IsMainTAStore(const std::string& storeId) const;

  // A built store's look, which grows with the services of its area.
  std::string GetTAIconRes(const std::string& storeId);
  std::string GetTAPrefabRes(const std::string& storeId);
  int64_t GetTAStoreServiceCurTotalLv(const std::string& storeId);
  // The store's share of all the service levels in the world.
  float GetTAStoreServiceProgress(const std::string& storeId);
  // The signed services of the store's area, and how many it has.
  std::pair<int, int> GetTAStoreUnLockServiceProgress(const std::string& storeId);

  // What the explore game remembers about a store.
  void SetContinueExploreServiceCount(const std::string& storeId, int64_t count);
  void SetContinueExploreSpotCount(const std::string& storeId, int64_t count);
  void SetExploreFindServiceSpotCount(const std::string& storeId, int64_t count);
  void AddContinueExploreServiceCount(const std::string& storeId, int64_t count);
  void AddContinueExploreSpotCount(const std::string& storeId, int64_t count);
  void AddExploreFindServiceSpotCount(const std::string& storeId, int64_t count);
  void SetLastExploreServiceId(const std::string& storeId, const std::string& serviceId);

  // A found route without rivals is opened up at once, and an opened route is signed at once.
  void OnFindRoute(const std::string& routeId);
  void OnOpenUpRoute(const std::string& routeId);
  void OnSignRoute(const std::string& routeId);
  void SetRouteLv(const Shared<RouteUserDataArgs>& route);
  void SetRouteMainStoryIsShow(const std::string& routeId);

  ERouteStatus GetRouteStatus(const std::string& routeId);
  bool CheckRouteIsSign(const std::string& routeId) { return GetRouteStatus(routeId) > ERouteStatus::OpenUp; }
  int64_t GetRouteLv(const std::string& routeId);
  std::vector<Shared<RouteUserDataArgs>> GetRouteDataByStatus(const std::vector<ERouteStatus>& statuses) const;
  std::vector<Shared<RouteUserDataArgs>> GetRouteDataExcludeStatus(ERouteStatus status) const;
  std::vector<Shared<RouteUserDataArgs>> GetSecondAreaAllSignRoute(const std::string& areaId);
  int64_t GetTheSecondAreaAllLv(const std::string& areaId);

  int64_t GetSpotServiceLv(const std::string& serviceId);
  int64_t GetTotalSpotServiceLv();

  // The find-service draw: how often it was used, its price in contracts, and the offer that waits for a choice.
  int64_t getServiceCount() const { return m_GetServiceCount; }
  void SetGetServiceCount(int64_t count);
  int64_t GetCurGetServicePrice() const;
  const std::vector<std::string>& waiteSelectSignServiceIDL() const { return m_WaiteSelectSignServiceIDL; }
  void SetWaiteSelectSignServiceId(std::vector<std::string> serviceIds);

  int64_t GetCurTotalSpotScoreValue();
  int64_t GetCurTAStoreSpotScoreValue(const std::string& storeId);
  int64_t GetTAStoreSpotScoreByService(const std::string& storeId, const std::string& serviceId);

  // Every route found raises both the most explore power one can hold and what an explore costs.
  void VerifyExplorePower();
  int64_t GetCurExplorePowerLimit() const;
  int64_t GetCurExplorePowerActualLimit() const;
  int64_t GetCurExplorePowerConsume() const;

 private:
  template <class Entry>
  using Entries = OrderedMap<std::string, Shared<Entry>>;

  template <class Entry>
  Shared<Entry> FindOrAdd(Entries<Entry>& entries, const std::string& id, bool isConfigured);
  Shared<RouteUserDataArgs> ChangeRouteStatus(const std::string& routeId, ERouteStatus status);
  std::vector<Shared<SpotServiceUserDataArgs>> ServicesOfStore(const std::string& storeId);
  std::vector<Shared<RouteUserDataArgs>> RoutesOfStore(const std::string& storeId);
  Shared<LvBuildingItem> CurrentLook(const std::string& storeId);

  int64_t m_GetServiceCount = 0;
  std::optional<std::string> m_SpawnAreaID;
  std::optional<std::string> m_CountryID;
  std::vector<std::string> m_WaiteSelectSignServiceIDL;
  Entries<TAStoreUserDataArgs> m_TAStoreDataD;
  Entries<RouteUserDataArgs> m_RouteDataD;
  Entries<SpotServiceUserDataArgs> m_SpotServiceLvDataD;
  int64_t m_ExplorePowerLimit = 0;
  int64_t m_ExplorePowerPerConsum = 0;
  DERIVED_FIELDS(BaseUserData, m_GetServiceCount, m_SpawnAreaID, m_CountryID, m_WaiteSelectSignServiceIDL,
                 m_TAStoreDataD, m_RouteDataD, m_SpotServiceLvDataD)
};

DECLARE_RECORD(RouteUserData)
