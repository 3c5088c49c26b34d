/*
 * Lays the stores and routes of TAStoreCfgs over the areas and places by position, and answers
 * look-ups in both directions. SpawnAreaOrderPlace must run before look-ups by store, route, area
 * or place find anything; it fills two maps for each pairing, one per direction. Look-ups that
 * start from an area or place id first find its owner and then come back through the owner's map.
 * The look-up by service stands apart: it is filled when the rows are loaded and needs no
 * placement.
 */
#include "worldmap/model/SpawnAreaCfgs.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/TextList.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER_TABLE(SpawnAreaCfgs, 300)

namespace {

constexpr char kTag[] = "SpawnAreaCfgs";
constexpr float kCoordsPerMapUnit = 100;

constexpr char kTooFewAreas[] =
    "分店养成数据配置中,ID为:{0}之后的分店养成数据(包含当前)没有匹配到分店外形数据."
    "分店养成数据有:{1}个 分店外形数据有:{2}个";
constexpr char kTooFewPlaces[] =
    "景点养成数据配置,ID为:{0}之后的景点养成数据(包含当前)没有匹配到景点外形数据."
    "景点养成数据有:{1}个 景点外形数据有:{2}个";

// Pairs owners (stores or routes) with sites (areas or places) by position, in both directions.
template <class Owner, class Site>
void PairUp(const std::vector<Shared<Owner>>& owners, const std::vector<Shared<Site>>& sites, const char* tooFewSites,
            OrderedMap<std::string, Shared<Site>>& siteByOwner, OrderedMap<std::string, std::string>& ownerBySite) {
  // Both maps start empty, so a new placement keeps nothing of the one before.
  siteByOwner.clear();
  ownerBySite.clear();
  for (size_t i = 0; i < owners.size(); ++i) {
    const std::string& ownerId = owners[i]->ID;
    // Once the sites run out, every later owner would fail too, so one message naming the first of
    // them is enough. With 5 owners and 3 sites, i = 3 logs the fourth owner and ends. Surplus
    // sites stay unpaired without a message.
    if (i >= sites.size()) {
      Log::e(MString::Format(tooFewSites, ownerId, owners.size(), sites.size()));
      return;
    }
    // A repeated id uses up its position, so the pairs after it do not shift. Skipping it also
    // keeps both maps equal in size and order, which Neighbour relies on.
    if (siteByOwner.contains(ownerId) || ownerBySite.contains(sites[i]->ID)) {
      Log::e(kTag, fmt::format("{} is not placed on {}: one of the ids is repeated", ownerId, sites[i]->ID));
      continue;
    }
    siteByOwner[ownerId] = sites[i];
    ownerBySite[sites[i]->ID] = ownerId;
  }
}

// The other rows keep their order: choosing C in A B C D gives C A B D. An empty or unknown id
// moves nothing and returns false.
template <class Row>
bool MoveToFront(std::vector<Shared<Row>>& rows, const std::string& id) {
  const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->ID == id; });
  if (id.empty() || found == rows.end()) return false;
  std::rotate(rows.begin(), found, found + 1);
  return true;
}

std::string UnknownSpotType(ESpotType type) {
  Log::i(kTag, MString::Format("未处理的类型:{0}", type));
  return "";
}

}  // namespace

Vector2 MapCoordToPoint(const std::vector<std::string>& coord) {
  // The texts "250" and "-40" become (2.5, -0.4).
  return Vector2(FloatAt(coord, 0), FloatAt(coord, 1)) / kCoordsPerMapUnit;
}

std::string SpawnAreaCfgs::ConvertESpotTypeToStr(ESpotType type) {
  switch (type) {
    case ESpotType::Natural:
      return _ToLanguage("ESpotType_Natural");
    case ESpotType::Humanity:
      return _ToLanguage("ESpotType_Humanity");
    case ESpotType::Amusement:
      return _ToLanguage("ESpotType_Amusement");
  }
  return UnknownSpotType(type);
}

std::string SpawnAreaCfgs::GetSpotTypeIconResName(ESpotType type) {
  switch (type) {
    case ESpotType::Natural:
      return "Sights_Type_Nature";
    case ESpotType::Humanity:
      return "Sights_Type_Ancient";
    case ESpotType::Amusement:
      return "Sights_Type_Modern";
  }
  return UnknownSpotType(type);
}

void SpawnAreaCfgs::DoAfterConfigLoaded() {
  for (const auto& region : datas) {
    for (const auto& area : region->SecondArea) {
      for (const std::string& serviceId : area->ServiceIds) {
        // emplace keeps the first area that lists a service; a repeat is only logged.
        if (!m_AreasByService.emplace(serviceId, area).second)
          Log::w("ID为:" + serviceId + "的服务商对应了多个二级分店区域");
      }
    }
  }
}

Shared<SecondAreaItem> SpawnAreaCfgs::GetServiceProvideSecondArea(const std::string& serviceId) const {
  return _TryGetValueSafely(m_AreasByService, serviceId);
}

void SpawnAreaCfgs::SpawnAreaOrderPlace(const std::string& spawnAreaId, const std::string& countryId) {
  std::vector<Shared<SecondAreaItem>> areas;
  std::vector<Shared<PlaceItem>> places;
  // Flattening in this order gives the first store to the home area and the first routes to its
  // places.
  for (const auto& region : CaluteSpawnAreaOrder(spawnAreaId, countryId)) {
    for (const auto& area : region->SecondArea) {
      areas.push_back(area);
      places.insert(places.end(), area->Place.begin(), area->Place.end());
    }
  }
  const auto stores = GameDataMgr::TAStoreCfgs();
  PairUp(stores->datas, areas, kTooFewAreas, m_SpawnAreaOrderSecondD, m_SecondAreaOrderD);
  // Routes are paired apart from stores, so a route lies in its own store's area only while the
  // counts match. If the first area has 3 places and the first store 2 routes, the third place
  // goes to the second store's first route.
  PairUp(_ToList(stores->allTravelRouteCfgD()), places, kTooFewPlaces, m_SpawnAreaOrderPlaceD, m_PlaceItemOrderD);
  m_IsPlaced = true;
}

SpawnAreaCfgs::Rows SpawnAreaCfgs::CaluteSpawnAreaOrder(const std::string& spawnAreaId, const std::string& countryId) {
  // This copies the list but shares the rows: datas keeps its region order, while a change inside
  // a region shows through datas as well.
  Rows regions = datas;
  if (MoveToFront(regions, spawnAreaId)) CaluteTargetAreaOrder(regions.front(), countryId);
  return regions;
}

Shared<SpawnAreaCfgsItem> SpawnAreaCfgs::CaluteTargetAreaOrder(Shared<SpawnAreaCfgsItem> region,
                                                               const std::string& countryId) {
  // The next call starts from the order this one leaves. A B C becomes C A B for C, and then B C A
  // for B.
  MoveToFront(region->SecondArea, countryId);
  return region;
}

Shared<SecondAreaItem> SpawnAreaCfgs::GetSecondAreaByTAStoreId(const std::string& storeId) const {
  return _TryGetValueSafely(m_SpawnAreaOrderSecondD, storeId);
}

Shared<SecondAreaItem> SpawnAreaCfgs::GetSecondAreaBySecondId(const std::string& areaId) const {
  // The way leads through the store, so an area that is in the tables but has no store gives
  // nullptr.
  return GetSecondAreaByTAStoreId(GetTAStoreIDBySecondAreaID(areaId));
}

std::string SpawnAreaCfgs::GetTAStoreIDBySecondAreaID(const std::string& areaId) const {
  return _TryGetValueSafely(m_SecondAreaOrderD, areaId);
}

std::vector<std::string> SpawnAreaCfgs::GetAllSecondAreaIds() const {
  return _Select(_ToList(m_SpawnAreaOrderSecondD), [](const auto& area) { return area->ID; });
}

Shared<SecondAreaItem> SpawnAreaCfgs::Neighbour(const std::string& areaId, int step) const {
  const auto found = m_SecondAreaOrderD.find(areaId);
  if (found == m_SecondAreaOrderD.end()) return nullptr;
  // A position in one map serves as an index into the other, which holds because PairUp inserts
  // into both in the same step. The index is signed, so one step before the first area is -1 and
  // gives nullptr. Of 4 paired areas, the last has index 3, and 3 + 1 is rejected too; the ends do
  // not wrap around.
  const auto index = found - m_SecondAreaOrderD.begin() + step;
  return index >= 0 && index < std::ssize(m_SpawnAreaOrderSecondD) ? m_SpawnAreaOrderSecondD.nth(index)->second
                                                                   : nullptr;
}

Shared<PlaceItem> SpawnAreaCfgs::GetPlaceItemByRouteId(const std::string& routeId) const {
  // This only logs; the look-up still runs and finds nothing in the empty map.
  if (!m_IsPlaced) Log::e(kTag, "还未配置spawnAreaOrderPlaceD");
  return _TryGetValueSafely(m_SpawnAreaOrderPlaceD, routeId);
}

Shared<PlaceItem> SpawnAreaCfgs::GetPlaceItemByPlaceId(const std::string& placeId) const {
  return GetPlaceItemByRouteId(GetRouteIDByPlaceId(placeId));
}

std::string SpawnAreaCfgs::GetRouteIDByPlaceId(const std::string& placeId) const {
  return _TryGetValueSafely(m_PlaceItemOrderD, placeId);
}

std::vector<std::string> SpawnAreaCfgs::GetTheSecondAreaAllRouteIDs(const std::string& areaId) const {
  const auto area = GetSecondAreaBySecondId(areaId);
  if (!area) return {};
  auto routeIds = _Select(area->Place, [this](const auto& place) { return GetRouteIDByPlaceId(place->ID); });
  // Places without a route came back as empty text and are removed, so the result can be shorter
  // than the area's list of places.
  std::erase(routeIds, "");
  return routeIds;
}

std::string SpawnAreaCfgs::GetTAOrderNameByTAStoreID(const std::string& storeId) const {
  return MString::Format(_ToLanguage("Common_1031_F1"), GameDataMgr::TAStoreCfgs()->GetTAStoreOrder(storeId) + 1);
}

std::string SpawnAreaCfgs::GetTAOrderNameBySecondAreaID(const std::string& areaId) const {
  const std::string storeId = GetTAStoreIDBySecondAreaID(areaId);
  // An area without a store must stop here: GetTAStoreOrder would give -1, and the name would show
  // the number 0.
  return storeId.empty() ? "" : GetTAOrderNameByTAStoreID(storeId);
}

std::string SpawnAreaCfgs::GetTAFullName(const std::string& areaId) const {
  const auto area = GetSecondAreaBySecondId(areaId);
  // An area found here is sure to have a store, so the order name below is not empty for want of
  // one.
  if (!area) return "";
  return MString::Format(_ToLanguage("Common_1029_F2"), _ToLanguage(area->NameID),
                         GetTAOrderNameBySecondAreaID(areaId));
}
