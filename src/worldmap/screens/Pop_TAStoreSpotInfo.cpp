/*
 * Drives three popups about a store's routes: the store's list, the card of a route not yet signed
 * and the details of a signed one. Pop_TAStoreSpotInfo takes its store from the open arguments and
 * has its list sort the routes' places into rows; a tapped row goes through OpenRoute, which picks
 * the popup from the route's status. Route and partner events refresh the store popup while it is
 * enabled. The route popups receive just a route id and look up the rest, and Pop_SpotSign runs a
 * repeating timer while a found route is cooling down.
 */
#include "worldmap/screens/Pop_TAStoreSpotInfo.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "hall/model/AffectUserData.h"
#include "minigames/explore/model/ExploreService.h"
#include "minigames/openup/model/OpenUpService.h"
#include "store/model/AdsPlayMgr.h"
#include "tourguides/model/TGUserData.h"
#include "ui/Widgets.h"
#include "ui/reddot/RedDot.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/model/WorldMapRedDots.h"
#include "worldmap/screens/Pop_NewSpotGoOpenUp.h"
#include "worldmap/screens/Pop_TAStoreServiceInfo.h"
#include "worldmap/screens/WorldMapOpenArgs.h"

REGISTER(Sol_TAStoreSpotCell)
REGISTER(Group_TAStoreSpotList)
REGISTER(Pop_TAStoreSpotInfo)
REGISTER(Pop_SpotSign)
REGISTER(Pop_SpotDetail)

namespace {

constexpr const char* kSpotBundle = "travelspoticon";
constexpr const char* kUnknownSpot = "Sights_Illu_Unknown";

Shared<RouteUserData> Route() { return GameDataMgr::_RouteUserData(); }

Sprite SpotPicture(const std::string& name) { return AssetBundleMgr::Instance()->LoadSprite(kSpotBundle, name); }

// The first level's properties of a route, as rows without values.
std::vector<PropertyChangeInfo> FirstLevelRows(const std::string& routeId) {
  // If the route config, its level 0 entry or the player's record is missing, the result is an
  // empty list, which ShowProperties takes as the sign to hide the whole block.
  const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(routeId);
  const auto level = route ? route->GetTargetLvItem(0) : nullptr;
  if (!level || !Route()->GetRouteData(routeId)) return {};
  const int64_t buff = GameDataMgr::_AffectUserData()->signCoinBuff();
  std::vector<PropertyChangeInfo> rows;
  rows.push_back({MString::Format(_ToLanguage("Pop_SpotDetail_4_F1"), level->SignTime), "", ""});
  // The bonus gets its own wording from 1 up: with SignCoins at 200, a buff of 0 shows just 200,
  // while a buff of 15 uses the text with two values, 200 and 15. They are passed side by side,
  // not added.
  rows.push_back({buff < 1 ? MString::Format(_ToLanguage("Pop_SpotDetail_5_F1"), std::to_string(level->SignCoins))
                           : MString::Format(_ToLanguage("Pop_SpotDetail_8_F2"), std::to_string(level->SignCoins),
                                             std::to_string(buff)),
                  "", ""});
  rows.push_back({MString::Format(_ToLanguage("Pop_SpotDetail_6_F1"), std::to_string(level->AwardSpotScore)), "", ""});
  rows.push_back({MString::Format(_ToLanguage("Pop_SpotDetail_7_F1"), std::to_string(level->PerCusGoodRate)), "", ""});
  return rows;
}

void ShowProperties(const Ref<PropertyChangeList>& list, const std::string& routeId) {
  const auto rows = FirstLevelRows(routeId);
  list->node()->SetActive(!rows.empty());
  if (!rows.empty()) list->Show(rows);
}

void OpenRoute(const std::string& routeId) {
  // Sign is the one status that opens the details; an opened-up route still goes to Pop_SpotSign,
  // whose RefreshButtonUI tells the other statuses apart.
  if (Route()->GetRouteStatus(routeId) == ERouteStatus::Sign) {
    PopMgr::Instance()->Open<Pop_SpotDetail>(Common_StringArgs{routeId});
  } else {
    PopMgr::Instance()->Open<Pop_SpotSign>(Common_StringArgs{routeId});
  }
}

}  // namespace

// Cell

void Sol_TAStoreSpotCell::Init(const Ref<Group_TAStoreSpotList>& group, Shared<PlaceItem> place,
                               Shared<RouteUserDataArgs> route) {
  // Runs each time the table fills this cell, so it replaces the place, the record and the click
  // handlers of the row shown before.
  m_Group = group;
  m_PlaceItem = std::move(place);
  m_RouteData = std::move(route);
  m_RouteCfgsItem = m_RouteData ? GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(m_RouteData->routeId()) : nullptr;
  SetOnClick(m_UIBtn_Cell, Bind(this, &Sol_TAStoreSpotCell::ReportTap));
  SetOnClick(m_UIBtn_Explore, Bind(this, [this] { m_Group->GoExplore(); }));
  RefreshUI();
}

void Sol_TAStoreSpotCell::RefreshUI() {
  // Both are needed to show a place. For the extra row they are null, and the return below keeps
  // the rest from reading them.
  const bool hasPlace = m_PlaceItem && m_RouteData;
  m_Tran_Empty->SetActive(!hasPlace);
  m_UIBtn_Cell->SetActive(hasPlace);
  if (!hasPlace) return;
  const ERouteStatus status = m_RouteData->status();
  // A reused cell may have been tied to another route, so the dot is registered again under this
  // route's id. The mark for that id is passed as true until the route is signed.
  m_RedDot->ReRegisterReddot(RedDotTypes::Spot_Sign_Item, m_RouteData->routeId());
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::Spot_Sign_Item, status != ERouteStatus::Sign, m_RouteData->routeId());
  // Relies on None being the lowest status.
  const bool known = status > ERouteStatus::None;
  m_KVImg_Icon->SetSprite(SpotPicture(known ? m_PlaceItem->PlaceIcon : kUnknownSpot));
  m_KVTxt_Name->SetText(known ? _ToLanguage(m_PlaceItem->NameID) : "???");
  m_KVTxt_Des->SetText(_ToLanguage(m_PlaceItem->DescriptionID));
  // An opened-up route gets no text here, so the colour set below matters for Find and Sign alone.
  m_KVTxt_Status->SetText(status == ERouteStatus::Find   ? _ToLanguage("Pop_TAStoreInfo_1005")
                          : status == ERouteStatus::Sign ? _ToLanguage("Pop_TAStoreInfo_1002")
                                                         : "");
  m_KVTxt_Status->color = status == ERouteStatus::Find ? m_NotSignColor : m_NormalColor;
}

// List

void Group_TAStoreSpotList::Show() {
  node()->SetActive(true);
  // Rebuilds the rows from the player's records; popTaStore and its store config must be set by
  // now, as the loop reads them unchecked.
  m_FindPlaceL.clear();
  std::vector<std::pair<Shared<RouteUserDataArgs>, Shared<PlaceItem>>> found, openedUp, signedUp;
  for (const auto& route : popTaStore->taStoreCfg()->TravelRouteCfgs) {
    const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(route->ID);
    const auto record = Route()->GetRouteData(route->ID);
    // A route with no place or no record is left out, and so is one whose status falls to the
    // default case. GetCellCount stands in for all of them with one extra row.
    if (!place || !record) continue;
    switch (record->status()) {
      case ERouteStatus::Find:
        found.emplace_back(record, place);
        break;
      case ERouteStatus::OpenUp:
        openedUp.emplace_back(record, place);
        break;
      case ERouteStatus::Sign:
        signedUp.emplace_back(record, place);
        break;
      default:
        break;
    }
  }
  // Sorts by find time, keeping the config order for equal stamps: 100, 300 and 200 come out as
  // 300, 200, 100. The other two groups stay in config order.
  std::ranges::stable_sort(found, std::greater{}, [](const auto& entry) { return entry.first->findTimeStamp(); });
  for (const auto* group : {&found, &openedUp, &signedUp}) {
    for (const auto& entry : *group) m_FindPlaceL.push_back(entry.second);
  }
  // Comes after the fill because the table's callbacks, GetCellCount and SetCellData, read
  // m_FindPlaceL.
  m_Table->SetSource(this);
  m_Table->Reload();
}

int Group_TAStoreSpotList::GetCellCount(TableView&) {
  const size_t routes = popTaStore->taStoreCfg()->TravelRouteCfgs.size();
  // One row is added while some route is absent from the list: 3 places out of 5 routes give 4
  // rows, 5 out of 5 give 5.
  return static_cast<int>(m_FindPlaceL.size() + (m_FindPlaceL.size() < routes ? 1 : 0));
}

void Group_TAStoreSpotList::SetCellData(TableView&, TableViewCell& cell) {
  const auto spot = cell.GetComponent<Sol_TAStoreSpotCell>();
  const size_t index = static_cast<size_t>(cell.Index());
  // An index past the places is the extra row; null arguments make its cell show the empty view.
  if (index >= m_FindPlaceL.size()) {
    spot->Init(this, nullptr, nullptr);
    return;
  }
  const auto& place = m_FindPlaceL[index];
  // The list keeps places alone, so the record is looked up again through the place's route id.
  spot->Init(this, place, Route()->GetRouteData(GameDataMgr::SpawnAreaCfgs()->GetRouteIDByPlaceId(place->ID)));
}

void Group_TAStoreSpotList::OnCellTapped(TableView&, TableViewCell& cell) {
  const auto spot = cell.GetComponent<Sol_TAStoreSpotCell>();
  // The extra row has no record, so a tap on it opens nothing; its explore button calls GoExplore
  // instead.
  if (spot && spot->routeData()) OpenRoute(spot->routeData()->routeId());
}

Ref<Node> Group_TAStoreSpotList::GetTargetRouteCell(const std::string& routeId) {
  const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(routeId);
  // Without rows, or for a route that has no place, there is no cell to give. A route that has a
  // place but is not listed falls back to row 0, so the returned node can belong to another route.
  if (m_FindPlaceL.empty() || !place) return nullptr;
  const auto at = std::ranges::find(m_FindPlaceL, place);
  const int index = at == m_FindPlaceL.end() ? 0 : static_cast<int>(at - m_FindPlaceL.begin());
  const auto cell = m_Table->CellAt(index);
  return cell ? cell->node() : nullptr;
}

void Group_TAStoreSpotList::GoExplore() {
  if (popTaStore && popTaStore->taStoreCfg()) ExploreService::ChooseGuide(popTaStore->taStoreCfg()->ID);
  if (popTaStore) popTaStore->Close();
}

// Popup

Ref<Pop_TAStoreSpotInfo> Pop_TAStoreSpotInfo::Open() { return PopMgr::Instance()->Open<Pop_TAStoreSpotInfo>(); }

void Pop_TAStoreSpotInfo::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TAStoreSpotInfo::Close));
  SetOnClick(m_UIBtn_Service, Bind(this, [this] {
               // JumpToTAStore searches the list that the other popup loads in its OnOpen, so it
               // has to follow Open. This popup closes last, after m_TAStoreCfg has been read.
               const auto services = Pop_TAStoreServiceInfo::Open();
               if (services && m_TAStoreCfg) services->JumpToTAStore(m_TAStoreCfg->ID);
               Close();
             }));
  // Must run before the first RefreshUI, since Show and the table callbacks reach the store config
  // through popTaStore.
  m_Group_TAStoreSpotList->Init(this);
}

void Pop_TAStoreSpotInfo::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Without matching arguments the previous store stays; if there was none, both configs are null
  // and RefreshUI returns at once.
  if (const auto args = data.As<Pop_TAStoreInfoOpenArgs>()) {
    m_TAStoreCfg = args->m_TAStoreCfg;
    m_SecondAreaCfg = args->m_SecondAreaCfg;
  }
}

void Pop_TAStoreSpotInfo::OnEnabled() {
  Base::OnEnabled();
  // The generic parameter lets one lambda serve both events, whose argument types differ; the
  // arguments themselves are ignored.
  auto refresh = [this](const auto&) { RefreshUI(); };
  MEventCentre::AddListener<OnRouteStatusChangedArgs>(this, MEventType::OnRouteStatusChangedArgs, Bind(this, refresh));
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnSpotServiceLvChangedArgs, Bind(this, refresh));
}

void Pop_TAStoreSpotInfo::OnDisabled() {
  Base::OnDisabled();
  // Pairs with OnEnabled, which adds both listeners again each time the popup is enabled.
  MEventCentre::RemoveListener(this);
}

void Pop_TAStoreSpotInfo::RefreshUI(const OpenData&) {
  if (!m_TAStoreCfg || !m_SecondAreaCfg) return;
  const std::string name = GameDataMgr::SpawnAreaCfgs()->GetTAFullName(m_SecondAreaCfg->ID);
  m_KVTxt_Title->SetText(name);
  m_KVTxt_Name->SetText(name);
  m_Group_TAStoreSpotList->Show();
  const size_t signedRoutes = Route()->GetSecondAreaAllSignRoute(m_SecondAreaCfg->ID).size();
  const size_t routes = GameDataMgr::SpawnAreaCfgs()->GetTheSecondAreaAllRouteIDs(m_SecondAreaCfg->ID).size();
  m_KVTxt_SpotCount->SetText(
      MString::Format(_ToLanguage("Common_1006_F2"), std::to_string(signedRoutes), std::to_string(routes)));
  // Rounds down, so a progress of 0.996 shows 99% and 100% waits until the progress reaches 1.
  const int percent = static_cast<int>(std::floor(Route()->GetTAStoreServiceProgress(m_TAStoreCfg->ID) * 100));
  m_KVTxt_ServiceProgress->SetText(MString::Format("{0}%", std::to_string(percent)));
  const std::string picture = Route()->GetTAIconRes(m_TAStoreCfg->ID);
  m_KVImg_Store->SetActive(!picture.empty());
  if (!picture.empty()) m_KVImg_Store->SetSprite(AssetBundleMgr::Instance()->LoadSprite("ui", picture));
}

// Route card

Ref<Pop_SpotSign> Pop_SpotSign::Open() { return PopMgr::Instance()->Open<Pop_SpotSign>(); }

void Pop_SpotSign::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_SpotSign::Close));
  SetOnClick(m_UIBtn_Explore, Bind(this, &Pop_SpotSign::GoExplore));
  SetOnClick(m_UIBtn_OpenUp, Bind(this, &Pop_SpotSign::TryStartOpenUp));
  SetOnClick(m_UIBtn_AD, Bind(this, &Pop_SpotSign::WatchAd));
}

void Pop_SpotSign::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Common_StringArgs>();
  // Missing arguments leave an empty id. The three lookups below may find nothing, and the later
  // methods test each result before using it.
  m_RouteId = args ? args->m_Msg : "";
  m_RouteData = Route()->GetRouteData(m_RouteId);
  m_RouteCfg = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(m_RouteId);
  m_PlaceItem = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(m_RouteId);
  TopResCT::LiftAbovePopups();
}

std::string Pop_SpotSign::TimerKey() const {
  // The object's address makes the key differ between cards that exist at the same time, so one
  // card's Destroy does not stop another's countdown. It stays the same for the life of the
  // object, which lets every call find the timer again.
  return std::to_string(std::hash<const void*>{}(this)) + "RefreshButtonUI";
}

void Pop_SpotSign::RefreshUI(const OpenData&) {
  if (m_PlaceItem) {
    // A missing record counts as None, so the card hides the picture, name and description in both
    // cases.
    const bool known = m_RouteData && m_RouteData->status() != ERouteStatus::None;
    m_KVImg_Icon->SetSprite(SpotPicture(known ? m_PlaceItem->PlaceIcon : kUnknownSpot));
    m_KVTxt_Name->SetText(known ? _ToLanguage(m_PlaceItem->NameID) : "???");
    m_KVTxt_Des->SetText(known ? _ToLanguage(m_PlaceItem->DescriptionID) : "");
    m_KVTxt_SpotType->SetText("");
    m_Tran_NotFind->SetActive(!known);
  }
  ShowProperties(m_Properties, m_RouteId);
  RefreshButtonUI();
}

void Pop_SpotSign::RefreshButtonUI() {
  const ERouteStatus status = m_RouteData ? m_RouteData->status() : ERouteStatus::None;
  // Cooldown left by server time. With nextOpenUpTime 1000 and a server time of 940, left is 60
  // and the ad button and countdown show; at 1000 it is 0 and the open-up button takes their
  // place.
  const int64_t left = m_RouteData ? m_RouteData->nextOpenUpTime() - TimeHelper::GetServerTime() : 0;
  const bool found = status == ERouteStatus::Find;
  m_UIBtn_Explore->SetActive(status == ERouteStatus::None);
  m_Tran_Sign->SetActive(status >= ERouteStatus::OpenUp);
  m_Tran_OpenUp->SetActive(found);
  m_UIBtn_OpenUp->SetActive(found && left <= 0);
  m_UIBtn_AD->SetActive(found && left > 0);
  m_KVTxt_CD->SetActive(found && left > 0);
  const int rounds = m_RouteCfg ? static_cast<int>(m_RouteCfg->RouteTGCfgs.size()) : 0;
  const int guides = GameDataMgr::_TGUserData()->GetRecruitTGNum();
  // Shown just for a shortage, such as 2 guides for 3 rounds, which is why the colour below is
  // fixed to m_NotEnoughColor.
  m_KVTxt_TGCount->SetActive(found && left <= 0 && guides < rounds);
  m_KVTxt_TGCount->SetText(
      MString::Format(_ToLanguage("Pop_SpotSign_8_F2"), std::to_string(guides), std::to_string(rounds)));
  m_KVTxt_TGCount->color = m_NotEnoughColor;
  if (found && left > 0) {
    m_KVTxt_CD->SetText(MString::Format(_ToLanguage("Pop_SpotSign_7_F1"), Tools::FormatTime1(left)));
    // Each tick runs this method again, so without the test a timer would be added on every tick.
    // The first call after the cooldown ends takes the else branch and destroys it.
    if (!TimerMgr::Instance()->IsRunning(TimerKey())) {
      TimerMgr::Instance()->AddTimerRepeat(TimerKey(), 1, Bind(this, &Pop_SpotSign::RefreshButtonUI));
    }
  } else {
    TimerMgr::Instance()->Destroy(TimerKey());
  }
}

void Pop_SpotSign::OnClosed() {
  Base::OnClosed();
  // The card can close in the middle of a countdown, when RefreshButtonUI has not yet ended the
  // timer.
  TimerMgr::Instance()->Destroy(TimerKey());
}

void Pop_SpotSign::GoExplore() {
  // A missing route config still closes the popups but starts no guide choice.
  PopMgr::Instance()->CloseAll();
  if (m_RouteCfg) ExploreService::ChooseGuide(m_RouteCfg->FID);
}

void Pop_SpotSign::TryStartOpenUp() {
  const int rounds = m_RouteCfg ? static_cast<int>(m_RouteCfg->RouteTGCfgs.size()) : 0;
  // Tested here because the open-up button stays active with too few guides, and WatchAd comes
  // through here too. For 3 rounds, 2 guides are refused and 3 go on; without a route config
  // rounds is 0 and the test passes.
  if (GameDataMgr::_TGUserData()->GetRecruitTGNum() < rounds) return ShowGuidesNotEnough(rounds);
  PopMgr::Instance()->CloseAll();
  OpenUpService::Play(m_RouteId);
}

void Pop_SpotSign::WatchAd() {
  AdsPlayMgr::Reward()->Play(Keep(this,
                                  [this] {
                                    // The record is changed first, so the cooldown is lifted even
                                    // if the popup's node is gone by then; opening up starts only
                                    // while the node exists. Setting the time to now brings left
                                    // down to 0.
                                    if (!m_RouteData) return;
                                    m_RouteData->SetNextOpenUpTime(TimeHelper::GetServerTime());
                                    if (node()) TryStartOpenUp();
                                  }),
                             EADReson::重置竞标冷却时间);
}

// Route details

Ref<Pop_SpotDetail> Pop_SpotDetail::Open() { return PopMgr::Instance()->Open<Pop_SpotDetail>(); }

void Pop_SpotDetail::Init(const OpenData&) { SetOnClick(m_UIBtn_Close, Bind(this, &Pop_SpotDetail::Close)); }

void Pop_SpotDetail::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Common_StringArgs>();
  m_RouteId = args ? args->m_Msg : "";
}

void Pop_SpotDetail::RefreshUI(const OpenData&) {
  if (const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(m_RouteId)) {
    m_KVImg_Icon->SetSprite(SpotPicture(place->PlaceIcon));
    m_KVTxt_Name->SetText(_ToLanguage(place->NameID));
    m_KVTxt_Des->SetText(_ToLanguage(place->DescriptionID));
    m_KVTxt_SpotType->SetText("");
  }
  // Stands outside the place check because the properties come from the route config and record,
  // not from the place.
  ShowProperties(m_Properties, m_RouteId);
}
