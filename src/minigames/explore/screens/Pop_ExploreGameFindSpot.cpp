/*
 * Announces a found spot in one of two looks, depending on whether its route is signed. OnOpen
 * turns the route id into config rows and the player's record, and RefreshUI draws the spot card,
 * the level effects and a cell per provided service from them. After the opening animation a
 * signed spot sends off a score point, and closing runs the callback once. The spot card and the
 * score flight also serve the found-service popup, and a hook filled at start-up opens this popup
 * for ExploreService.
 */
#include "minigames/explore/screens/Pop_ExploreGameFindSpot.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/player/TravelScoreGain.h"
#include "hall/model/AffectUserData.h"
#include "minigames/explore/model/ExploreService.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(Sol_ExploreGameStarSpotCell)
REGISTER(Sol_ExploreGameFindSpotService)
REGISTER(Pop_ExploreGameFindSpot)

namespace {

constexpr const char* kSpotBundle = "travelspoticon";

// A missing record counts as unsigned, so a true result also guarantees that the pointer is not
// null.
bool IsSign(const Shared<RouteUserDataArgs>& route) { return route && route->status() == ERouteStatus::Sign; }

// The other features show a found spot through the explore's service.
const bool kFoundSpotFilled = (
    ExploreService::showFoundSpot =
        [](const std::string& routeId, Action<> onClose) {
          // The inner lambda runs long after this one has returned, so it holds its own copy of
          // onClose. An empty onClose is allowed.
          Pop_ExploreGameFindSpot::Open(routeId)->SetOnCloseCallBack([onClose](const Ref<Pop_ExploreGameFindSpot>&) {
            if (onClose) onClose();
          });
        },
    true);

}  // namespace

void ShowRouteLevelEffects(const Ref<PropertyChangeList>& list, const TravelRouteCfgsItem& route, int64_t level) {
  const auto row = route.GetTargetLvItem(level);
  list->SetActive(static_cast<bool>(row));
  if (!row) return;
  int64_t score = 0;
  // The score adds up the rows up to and including this level, whatever their order, while the
  // other lines use this level's row alone. With scores 10, 20 and 30 for levels 0, 1 and 2, level
  // 1 shows 30.
  for (const auto& other : route.RouteLV) {
    if (other->Level <= row->Level) score += other->AwardSpotScore;
  }
  // Below 1 the coin line names the coins alone; from 1 up it uses the text that takes both the
  // coins and the buff.
  const int64_t buff = GameDataMgr::_AffectUserData()->signCoinBuff();
  const std::string coins = std::to_string(row->SignCoins);
  list->Show({
      {MString::Format(_ToLanguage("Pop_ExploreGameFindSpot_1006_F1"), row->SignTime), "", ""},
      {buff < 1 ? MString::Format(_ToLanguage("Pop_ExploreGameFindSpot_1010_F1"), coins)
                : MString::Format(_ToLanguage("Pop_ExploreGameFindSpot_1007_F2"), coins, std::to_string(buff)),
       "", ""},
      {MString::Format(_ToLanguage("Pop_ExploreGameFindSpot_1008_F1"), std::to_string(score)), "", ""},
      {MString::Format(_ToLanguage("Pop_ExploreGameFindSpot_1009_F1"), std::to_string(row->PerCusGoodRate)), "", ""},
  });
}

void FlySpotScorePoint(const Ref<Node>& from) {
  // The position is read at the moment of the call, so call this once the node has stopped moving.
  // A null node does nothing.
  if (from) HudCounters::FlyScorePoint(TravelScoreGain::kSpot, from->Position());
}

// The spot card.

void Sol_ExploreGameStarSpotCell::Init(const Shared<PlaceItem>& place, const Shared<RouteUserDataArgs>& route) {
  m_PlaceItem = place;
  m_RouteData = route;
  // A null route is valid: the config stays null too and the card is drawn as unknown and
  // unsigned.
  m_RouteCfgsItem = route ? GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(route->routeId()) : nullptr;
  RefreshUI();
}

void Sol_ExploreGameStarSpotCell::RefreshUI() {
  // Without a place the card is left exactly as it was.
  if (!m_PlaceItem) return;
  // Relies on None sorting below the other statuses that count as found. A found but unsigned spot
  // shows its picture and name yet still carries the not-signed text.
  const bool known = m_RouteData && m_RouteData->status() > ERouteStatus::None;
  LoadSpriteAsync(m_KVImg_Icon, kSpotBundle, known ? m_PlaceItem->PlaceIcon : "Sights_Illu_Unknown");
  m_KVTxt_Name->SetText(known ? _ToLanguage(m_PlaceItem->NameID) : "???");
  m_KVTxt_Des->SetText(_ToLanguage(m_PlaceItem->DescriptionID));
  const bool isSigned = IsSign(m_RouteData);
  m_Tran_StartContent->SetActive(isSigned);
  m_KVTxt_NotSign->SetActive(!isSigned);
  // The effect list is optional in the layout, so whatever every card needs is drawn before this
  // point.
  if (!m_Tran_AffectInfo) return;
  if (isSigned && m_RouteCfgsItem) {
    // The level asked for is one below the record's: a record at level 1 asks for level 0, as the
    // popup does for a signed spot.
    ShowRouteLevelEffects(m_Tran_AffectInfo, *m_RouteCfgsItem, m_RouteData->lv() - 1);
  } else {
    m_Tran_AffectInfo->SetActive(false);
  }
}

// A service of the spot.

void Sol_ExploreGameFindSpotService::Init(const std::string& serviceId, int stars) {
  // Stored before the lookup, so the star count is set even when the service id is unknown and the
  // cell is left undrawn.
  provideStar = stars;
  const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(serviceId);
  if (!service) return;
  // This is the player's current level of the service, whereas stars is what this one spot
  // contributes.
  const int64_t level = GameDataMgr::_RouteUserData()->GetSpotServiceLv(serviceId);
  m_KVTxt_Name->SetText(_ToLanguage(service->NameID));
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), std::to_string(level)));
  m_KVTxt_Star->SetText(MString::Format(_ToLanguage("Common_1025_F1"), std::to_string(stars)));
  LoadSpriteAsync(m_KVImg_Bg, "ui", service->BgRes);
  LoadSpriteAsync(m_KVImg_Icon, "ui", service->IconRes);
}

// The popup.

Ref<Pop_ExploreGameFindSpot> Pop_ExploreGameFindSpot::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_ExploreGameFindSpot>(data);
}

Ref<Pop_ExploreGameFindSpot> Pop_ExploreGameFindSpot::Open(const std::string& routeId) {
  return Open(Common_StringArgs{routeId});
}

void Pop_ExploreGameFindSpot::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Continue, Bind(this, [this] { Close(); }), "SoundEffect_Click");
}

void Pop_ExploreGameFindSpot::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Common_StringArgs>()) m_RouteCfgID = args->m_Msg;
  const auto areas = GameDataMgr::SpawnAreaCfgs();
  m_RouteCfg = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(m_RouteCfgID);
  // The lookups form a chain from route to store to area. A miss makes the later links null, which
  // RefreshUI accepts; the place and the record are looked up by route id, apart from the chain.
  m_TAStoreCfg = m_RouteCfg ? GameDataMgr::TAStoreCfgs()->GetConfig(m_RouteCfg->FID) : nullptr;
  m_SecondAreaCfg = m_TAStoreCfg ? areas->GetSecondAreaByTAStoreId(m_TAStoreCfg->ID) : nullptr;
  m_PlaceItem = areas->GetPlaceItemByRouteId(m_RouteCfgID);
  m_RouteData = GameDataMgr::_RouteUserData()->GetRouteData(m_RouteCfgID);
}

bool Pop_ExploreGameFindSpot::IsSigned() const { return IsSign(m_RouteData); }

void Pop_ExploreGameFindSpot::RefreshUI(const OpenData&) {
  const bool isSigned = IsSigned();
  m_Tran_TitleFindSignSpot->SetActive(isSigned);
  m_Tran_TitleFindOpenUpSpot->SetActive(!isSigned);
  m_KVTxt_ResultTitle->SetText(_ToLanguage(isSigned ? "Pop_ExploreGameFindSpot_1005" : "Pop_ExploreGameFindSpot_1002"));
  m_KVTxt_ContinueSign->SetActive(isSigned);
  m_KVTxt_ContinueOpenUp->SetActive(!isSigned);
  // A missing area clears the name, so the layout's or an earlier text does not show.
  m_KVTxt_StoreName->SetText(m_SecondAreaCfg ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(m_SecondAreaCfg->ID) : "");

  m_Sol_ExploreGameStarSpotCell->Init(m_PlaceItem, m_RouteData);
  m_KVTxt_NeedOpenUp->SetActive(!isSigned);

  if (isSigned && m_RouteCfg) {
    // Lists the effects of level 0, whatever level the record holds.
    ShowRouteLevelEffects(m_Tran_AffectInfo, *m_RouteCfg, 0);
  } else {
    m_Tran_AffectInfo->SetActive(false);
  }

  // Serves as the cell index in the loop and afterwards as the number of services. It stays 0 for
  // an unsigned spot, which hides the service section.
  size_t count = 0;
  if (isSigned) {
    const auto& provided = m_RouteData->serviceProvideLv();
    ShowCopies(m_Sol_ExploreGameFindSpotService, m_ServiceCells, provided.size());
    for (const auto& [service, stars] : provided) m_ServiceCells.at(count++)->Init(service, stars);
  } else {
    ShowCopies(m_Sol_ExploreGameFindSpotService, m_ServiceCells, 0);
  }
  m_Sol_ExploreGameFindSpotService->SetActive(false);
  m_Tran_Service->SetActive(count > 0);
}

void Pop_ExploreGameFindSpot::OnInAnimEnd() {
  // The card is the starting point, and a spot that is found but not signed sends nothing.
  if (IsSigned()) FlySpotScorePoint(m_Sol_ExploreGameStarSpotCell->node());
}

Pop_ExploreGameFindSpot& Pop_ExploreGameFindSpot::SetOnCloseCallBack(CloseCall callback) {
  m_OnClose = std::move(callback);
  return *this;
}

void Pop_ExploreGameFindSpot::OnClosed() {
  Base::OnClosed();
  // Emptied before the call, so a callback that sets a new one does not lose it.
  if (m_OnClose) std::exchange(m_OnClose, {})(this);
}
