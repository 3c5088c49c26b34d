#include "data/conditions/ConditionKinds.h"

#include "core/ExtendMethods.h"
#include "data/conditions/EConditionType.h"
#include "data/goods/InBagItemUserData.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

using namespace EConditionType;
using Values = const TextList&;

// The tests.

bool InRange(int64_t number, Values values, int lowIndex) {
  return LongAt(values, lowIndex) <= number && number <= LongAt(values, lowIndex + 1);
}

int64_t SignedRouteCount() {
  return std::ssize(GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}));
}

bool Never(Values) { return false; }
bool HasScore(Values v) { return GameDataMgr::_AffectUserData()->mainTAScore() >= LongAt(v, 0); }
bool HasAgencyLevel(Values v) { return GameDataMgr::_TALvUserData()->lv() >= LongAt(v, 0); }
bool HasAgencyLevelInRange(Values v) { return InRange(GameDataMgr::_TALvUserData()->lv(), v, 0); }
bool HasMetCustomer(Values v) { return GameDataMgr::_CustomerUserData()->GetDataById(TextAt(v, 0)) != nullptr; }
bool HasAssistants(Values v) { return GameDataMgr::_AssistantUserData()->GetRecruitAssAmount() >= IntAt(v, 0); }
bool HasGuides(Values v) { return GameDataMgr::_TGUserData()->GetRecruitTGNum() >= IntAt(v, 0); }
bool HasSpotScore(Values v) { return GameDataMgr::_RouteUserData()->GetCurTotalSpotScoreValue() >= LongAt(v, 0); }
bool HasSignedRoutes(Values v) { return SignedRouteCount() >= LongAt(v, 0); }

bool HasFacilityLevel(Values v) {
  return GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(TextAt(v, 0)) >= LongAt(v, 1);
}

bool HasRouteLevel(Values v) {
  const auto routes = GameDataMgr::_RouteUserData();
  return routes->CheckRouteIsSign(TextAt(v, 0)) && routes->GetRouteLv(TextAt(v, 0)) >= LongAt(v, 1);
}

bool HasFoundRoutesInRange(Values v) {
  return InRange(std::ssize(GameDataMgr::_RouteUserData()->GetRouteDataExcludeStatus(ERouteStatus::None)), v, 0);
}

bool HasRelationInRange(Values v) {
  const auto customer = GameDataMgr::CustomerCfgs()->GetConfig(TextAt(v, 0));
  if (!customer) return false;
  const auto relation =
      customer->GetReachedRelationCfg(GameDataMgr::_CustomerUserData()->GetCusLikability(customer->ID));
  return relation && InRange(relation->Lv, v, 1);
}

bool HasDesks(Values v) {
  int desks = 0;
  for (const char* place : {"Desk1", "Desk2", "Desk3", "Desk4", "Desk5", "Desk6"}) {
    const std::string id = GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID(place);
    if (GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(id) > 0) ++desks;
  }
  return desks >= IntAt(v, 0);
}

bool HasSignedWholeStore(Values v) {
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(TextAt(v, 0));
  return store && std::ranges::all_of(store->TravelRouteCfgs, [](const auto& route) {
           return GameDataMgr::_RouteUserData()->CheckRouteIsSign(route->ID);
         });
}

// As many fragments as the levels below the guide's present one cost.
bool HasGuideFragments(Values v) {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(TextAt(v, 0));
  const auto saved = guide ? GameDataMgr::_TGUserData()->GetTGUserData(guide->ID) : nullptr;
  if (!saved) return false;
  const std::string fragment = guide->GetCorrespondDebrisID();
  int64_t need = 0;
  for (const auto& level : guide->TGLevel) {
    if (level->Level >= saved->lv()) continue;
    for (const GoodsItem& cost : level->UpLvConsume) need += cost.GoodsID == fragment ? cost.Count() : 0;
  }
  return need == 0 || GameDataMgr::_InBagItemUserData()->GetAmountById(fragment) >= need;
}

bool HasGuideOfRarity(Values v) {
  return std::ranges::any_of(GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::CanRecruit), [&](const auto& guide) {
    return guide->RarityID == TextAt(v, 0) && GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID);
  });
}

bool HasTourneyRank(Values v) {
  const auto tourney = GameDataMgr::_TourneyUserData()->GetTourneyData(TextAt(v, 0));
  return tourney && tourney->bestRound() >= LongAt(v, 1);
}

// The text arguments. A row that is missing has the empty name.

std::string NameOf(const auto& row) { return row ? _ToLanguage(row->NameID) : ""; }
std::string RoleNameOf(const auto& row) { return row ? NameOf(GameDataMgr::RoleCfgs()->GetConfig(row->RoleID)) : ""; }

TextList NoArguments(Values) { return {}; }
TextList First(Values v) { return {TextAt(v, 0)}; }
TextList FirstAsNumber(Values v) { return {std::to_string(LongAt(v, 0))}; }
TextList FirstTwo(Values v) { return {TextAt(v, 0), TextAt(v, 1)}; }
TextList GoalAndSigned(Values v) { return {TextAt(v, 0), std::to_string(SignedRouteCount())}; }
TextList Guide(Values v) { return {RoleNameOf(GameDataMgr::TGCfgs()->GetConfig(TextAt(v, 0)))}; }
TextList Rarity(Values v) { return {NameOf(GameDataMgr::TGRarityCfgs()->GetConfig(TextAt(v, 0)))}; }
TextList Customer(Values v) { return {RoleNameOf(GameDataMgr::CustomerCfgs()->GetConfig(TextAt(v, 0)))}; }
TextList CustomerAndRange(Values v) { return {Customer(v).front(), TextAt(v, 1), TextAt(v, 2)}; }

TextList FacilityAndLevel(Values v) {
  const auto facility = GameDataMgr::ViewEquipCfgs()->GetConfig(TextAt(v, 0));
  return {facility ? NameOf(facility->GetTargetLvCfg(LongAt(v, 1))) : "", TextAt(v, 1)};
}

TextList SpotAndLevel(Values v) {
  return {NameOf(GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(TextAt(v, 0))), TextAt(v, 1)};
}

TextList Store(Values v) {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(TextAt(v, 0));
  return {area ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(area->ID) : ""};
}

TextList TourneyAndRank(Values v) {
  const auto tourney = GameDataMgr::TourneyCfgs()->GetConfig(TextAt(v, 0));
  const auto round = tourney ? tourney->GetTourneyRoundCfg(LongAt(v, 1)) : nullptr;
  return {NameOf(tourney), round ? _ToLanguage(round->WinRankDesID) : ""};
}

constexpr ConditionKind kKinds[] = {
    {NeedPraise, "ConditionText_UI_1001_F1", &HasScore, &FirstAsNumber},
    {NeedHallEquipLv, "ConditionText_UI_1002_F2", &HasFacilityLevel, &FacilityAndLevel},
    {NeedOutsideEquipLv, "ConditionText_UI_1003_F2", &HasFacilityLevel, &FacilityAndLevel},
    {NeedTravelAgencyLv, "ConditionText_UI_1004_F1", &HasAgencyLevel, &First},
    {NeedSignRouteLv, "ConditionText_UI_1005_F2", &HasRouteLevel, &SpotAndLevel},
    {TravelAgencyLvRange, "ConditionText_UI_1006_F2", &HasAgencyLevelInRange, &FirstTwo},
    {UnlockCus, "ConditionText_UI_1007_F1", &HasMetCustomer, &Customer},
    {CusRelationLv, "ConditionText_UI_1008_F3", &HasRelationInRange, &CustomerAndRange},
    {PleaseWaite, "ConditionText_UI_1009", &Never, &NoArguments},
    {NeedAssAmount, "ConditionText_UI_1010_F1", &HasAssistants, &First},
    {NeedTGAmount, "ConditionText_UI_1011_F1", &HasGuides, &First},
    {NeedSignDeskAmount, "ConditionText_UI_1012_F1", &HasDesks, &First},
    {NeedTAStoreAllSpotSign, "ConditionText_UI_1013_F1", &HasSignedWholeStore, &Store},
    {NeedSpotScore, "ConditionText_UI_1014_F1", &HasSpotScore, &First},
    {NeedSignSpotCount, "ConditionText_UI_1015_F1", &HasSignedRoutes, &GoalAndSigned},
    {NeedTGDebrisCanMaxLv, "ConditionText_UI_1016_F1", &HasGuideFragments, &Guide},
    {NeedRecruitTGQuality, "ConditionText_UI_1017_F1", &HasGuideOfRarity, &Rarity},
    {NeedTourneyBestRank, "ConditionText_UI_1018_F2", &HasTourneyRank, &TourneyAndRank},
    {NeedFindRouteInRange, "ConditionText_UI_1019_F2", &HasFoundRoutesInRange, &FirstTwo},
};

}  // namespace

const ConditionKind* ConditionKind::Find(const std::string& type) {
  const auto found = std::ranges::find_if(kKinds, [&](const ConditionKind& kind) { return type == kind.type; });
  return found == std::end(kKinds) ? nullptr : found;
}
