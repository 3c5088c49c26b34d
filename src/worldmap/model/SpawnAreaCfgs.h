#pragma once

#include "data/BaseCfgs.h"

ENUM(ESpotType, Natural, Humanity, Amusement)

// One "which spot do I mean?" quiz about a place.
struct RECOMMSpotItem {
  std::string FID;
  std::string ID;
  std::vector<std::string> Tips;     // language keys, revealed one by one
  std::vector<std::string> WrongID;  // the places offered beside the right one
  FIELDS(FID, ID, Tips, WrongID)
};

// A tourist spot. The placement decides which route leads to it.
struct PlaceItem {
  std::string FID;
  std::string ID;
  std::string NameID;
  std::string Type;  // an ESpotType
  std::string DescriptionID;
  std::vector<std::string> SignSucChatIDs;
  std::string PlaceIcon;
  std::string ThemeID;
  std::vector<std::string> TGroupAnswerCfgID;
  std::vector<std::string> BusTGroupCusOutStationChatPools;
  std::vector<std::string> BusTGroupTGOutStationChatPools;
  std::vector<Shared<RECOMMSpotItem>> RECOMMSpot;
  FIELDS(FID, ID, NameID, Type, DescriptionID, SignSucChatIDs, PlaceIcon, ThemeID, TGroupAnswerCfgID,
         BusTGroupCusOutStationChatPools, BusTGroupTGOutStationChatPools, RECOMMSpot)
};

// How a store looks once the services of its area add up to `Lv` levels.
struct LvBuildingItem {
  std::string FID;
  int64_t Lv = 0;
  std::string MainIconRes;
  std::string MainPrefabs;
  std::string BranchIconRes;
  std::string BranchPrefabs;
  FIELDS(FID, Lv, MainIconRes, MainPrefabs, BranchIconRes, BranchPrefabs)
};

struct QTEShopItemIdsCfgs {
  std::string FID;
  std::string QTEShopItemID;
  FIELDS(FID, QTEShopItemID)
};

// Turns a row's coordinates, two texts in hundredths, into world-map units.
Vector2 MapCoordToPoint(const std::vector<std::string>& coord);

// An area of a region. At most one store stands on it.
struct SecondAreaItem {
  std::string FID;
  std::string ID;
  int64_t Order = 0;
  std::string NameID;
  std::string DesID;
  std::vector<std::string> Coord;
  std::vector<std::string> DispatchCoord;
  std::vector<std::string> ServiceIds;
  std::vector<std::string> QTEFoodPool;
  std::vector<Shared<PlaceItem>> Place;
  std::vector<Shared<LvBuildingItem>> LvBuilding;
  std::vector<QTEShopItemIdsCfgs> QTEShopItem;
  FIELDS(FID, ID, Order, NameID, DesID, Coord, DispatchCoord, ServiceIds, QTEFoodPool, Place, LvBuilding, QTEShopItem)
};

// Names the area that is home to players of one system language.
struct LanTypeForAreaItem {
  std::string FID;
  std::string LanType;  // "English", "ChineseSimplified", ...
  std::string ThirdAreaID;
  FIELDS(FID, LanType, ThirdAreaID)
};

// A region that the player can start in.
struct SpawnAreaCfgsItem {
  std::string ID;
  int64_t Order = 0;
  std::string NameID;
  std::string DesID;
  std::vector<LanTypeForAreaItem> LanTypeForArea;
  std::vector<Shared<SecondAreaItem>> SecondArea;
  FIELDS(ID, Order, NameID, DesID, LanTypeForArea, SecondArea)
};

// The world's geography, and the placement of stores and routes over it. Stores and routes are defined apart from
// areas and places, and are paired with them by position at every game start, beginning at the player's home.
// Look-ups give none or empty text for whatever the placement left unpaired.
class SpawnAreaCfgs : public BaseCfgs<SpawnAreaCfgsItem> {
 public:
  static std::string ConvertESpotTypeToStr(ESpotType type);
  static std::string GetSpotTypeIconResName(ESpotType type);
  Shared<SecondAreaItem> GetServiceProvideSecondArea(const std::string& serviceId) const;

  void SpawnAreaOrderPlace(const std::string& spawnAreaId, const std::string& countryId);
  // The regions with the chosen one first.
  std::vector<Shared<SpawnAreaCfgsItem>> CaluteSpawnAreaOrder(const std::string& spawnAreaId,
                                                              const std::string& countryId);
  // Moves the home country to the front of the region's own list, for good.
  static Shared<SpawnAreaCfgsItem> CaluteTargetAreaOrder(Shared<SpawnAreaCfgsItem> region,
                                                         const std::string& countryId);

  // By store id and by route id, in pairing order.
  const OrderedMap<std::string, Shared<SecondAreaItem>>& spawnAreaOrderSecondD() const {
    return m_SpawnAreaOrderSecondD;
  }
  const OrderedMap<std::string, Shared<PlaceItem>>& spawnAreaOrderPlaceD() const { return m_SpawnAreaOrderPlaceD; }

  Shared<SecondAreaItem> GetSecondAreaByTAStoreId(const std::string& storeId) const;
  Shared<SecondAreaItem> GetSecondAreaBySecondId(const std::string& areaId) const;
  std::string GetTAStoreIDBySecondAreaID(const std::string& areaId) const;
  std::vector<std::string> GetAllSecondAreaIds() const;
  Shared<SecondAreaItem> GetNextSecondAreaById(const std::string& areaId) const { return Neighbour(areaId, 1); }
  Shared<SecondAreaItem> GetLastSecondAreaById(const std::string& areaId) const { return Neighbour(areaId, -1); }

  Shared<PlaceItem> GetPlaceItemByRouteId(const std::string& routeId) const;
  Shared<PlaceItem> GetPlaceItemByPlaceId(const std::string& placeId) const;
  std::string GetRouteIDByPlaceId(const std::string& placeId) const;
  std::vector<std::string> GetTheSecondAreaAllRouteIDs(const std::string& areaId) const;

  // A store's number as the player reads it, and the same after the name of its area.
  std::string GetTAOrderNameByTAStoreID(const std::string& storeId) const;
  std::string GetTAOrderNameBySecondAreaID(const std::string& areaId) const;
  std::string GetTAFullName(const std::string& areaId) const;

 protected:
  void DoAfterConfigLoaded() override;

 private:
  Shared<SecondAreaItem> Neighbour(const std::string& areaId, int step) const;

  OrderedMap<std::string, Shared<SecondAreaItem>> m_AreasByService;
  bool m_IsPlaced = false;
  OrderedMap<std::string, Shared<SecondAreaItem>> m_SpawnAreaOrderSecondD;
  OrderedMap<std::string, std::string> m_SecondAreaOrderD;  // area id to store id
  OrderedMap<std::string, Shared<PlaceItem>> m_SpawnAreaOrderPlaceD;
  OrderedMap<std::string, std::string> m_PlaceItemOrderD;  // place id to route id
};

DECLARE_TABLE(SpawnAreaCfgs)
