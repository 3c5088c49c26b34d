/*
 * Fills two developer popups that change the player's world-map data directly, one listing service
 * partners and one listing travel routes. On opening, a popup gathers its config rows; RefreshUI
 * then has the table set up one cell per row. A partner cell only reports a press, and its popup
 * makes the change, while a route cell makes the change itself and its popup merely redraws.
 * Levels and statuses live in the user data, so cells show a change only once a redraw runs their
 * Init again.
 */
#include "devtools/screens/Pop_DevWorldMap.h"

#include <fmt/format.h>

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(Sol_DevAddServiceCell)
REGISTER(Pop_DevAddSpotService)
REGISTER(Sol_DevAddRouteCell)
REGISTER(Pop_DevAddTravelRoute)

namespace {

constexpr const char* kClick = "SoundEffect_Click";

Shared<RouteUserData> World() { return GameDataMgr::_RouteUserData(); }

// A button whose node has no KVImage keeps its colour.
void Tint(const Ref<UIButton>& button, Color color) {
  if (const auto image = button->node()->GetComponent<KVImage>()) image->color = color;
}

}  // namespace

// Partners

void Sol_DevAddServiceCell::Init(const Shared<SpotServiceCfgsItem>& service, Action<> onTouch) {
  m_serviceCfgId = service->ID;
  const int64_t level = World()->GetSpotServiceLv(service->ID);
  m_KVTxt_RouteID->SetText(service->ID);
  m_KVTxt_RouteName->SetText(_ToLanguage(service->NameID) + fmt::format("  Lv.{0}", level));
  // A level below 1 means not signed yet: 0 offers signing, 1 and above offer a raise.
  m_KVTxt_AddTxt->SetText(level < 1 ? "签约" : "升级");
  Tint(m_UIBtn_Add, level < 1 ? m_AreadyHaveColor : m_NotHaveColor);
  m_OnTouch = std::move(onTouch);
  SetOnClick(m_UIBtn_Add, Bind(this, &Sol_DevAddServiceCell::Touch), kClick);
}

void Sol_DevAddServiceCell::Touch() {
  if (m_OnTouch) m_OnTouch();
}

Ref<Pop_DevAddSpotService> Pop_DevAddSpotService::Open() { return PopMgr::Instance()->Open<Pop_DevAddSpotService>(); }

void Pop_DevAddSpotService::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_DevAddSpotService::Close), kClick);
  m_KVTxt_Title->SetText("服务商");
}

void Pop_DevAddSpotService::OnOpen(const OpenData& data) {
  PopBase::OnOpen(data);
  // The table's callback looks rows up here by index, so the list has to be filled before
  // RefreshUI shows it.
  m_ServiceCfgsItems = GameDataMgr::SpotServiceCfgs()->GetListCopy();
}

void Pop_DevAddSpotService::RefreshUI(const OpenData&) {
  m_TV_Content->Show<Sol_DevAddServiceCell>(static_cast<int>(m_ServiceCfgsItems.size()),
                                            Bind(this, [this](Sol_DevAddServiceCell& cell, int index) {
                                              const auto& row = m_ServiceCfgsItems.at(static_cast<size_t>(index));
                                              // The id is copied into the callback because the
                                              // press comes later, when the row reference is gone.
                                              cell.Init(row, Bind(this, [this, id = row->ID] { Raise(id); }));
                                            }));
}

// An id without a config row or user data ends this silently, with no message and no redraw.
void Pop_DevAddSpotService::Raise(const std::string& serviceId) {
  const auto row = GameDataMgr::SpotServiceCfgs()->GetConfig(serviceId);
  const auto state = row ? World()->GetSpotServiceData(serviceId) : nullptr;
  if (!state) return;
  if (state->lv() < row->maxLv) {
    std::string places;
    // SetLv runs once, as the loop's range, and returns the routes to name in the message. With
    // maxLv 3, a partner at 2 goes to 3 here; at 3 the test above fails and only the notice
    // appears.
    for (const auto& route : state->SetLv(state->lv() + 1)) {
      // A route without a place is just left out of the message; the level is raised all the same.
      if (const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(route->routeId())) {
        places += _ToLanguage(place->NameID) + ",";
      }
    }
    UIMgr::ShowMessageCenter("与" + _ToLanguage(row->NameID) + "服务商关系提升,并提升了:" + places + "的星级");
  } else {
    UIMgr::ShowMessageCenter("已满级");
  }
  RefreshUI();
}

// Routes

void Sol_DevAddRouteCell::Init(const Shared<TravelRouteCfgsItem>& route, Action<> onTouch) {
  m_routeCfgId = route->ID;
  m_OnTouch = std::move(onTouch);
  // StepOn goes by this stored status and does not read it afresh, so the cell needs another Init
  // after each step or the next press would repeat the same one.
  m_RouteStatus = World()->GetRouteStatus(route->ID);
  m_KVTxt_RouteID->SetText(route->ID);
  if (const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(route->ID)) {
    m_KVTxt_RouteName->SetText(_ToLanguage(place->NameID));
  }
  // The caption names the step a press will take, so these cases must match the switch in StepOn:
  // Find, for example, leads to OnOpenUpRoute. The last text serves None and any status not
  // listed.
  const char* caption = m_RouteStatus == ERouteStatus::Find     ? "完成谈判"
                        : m_RouteStatus == ERouteStatus::OpenUp ? "完成签约"
                        : m_RouteStatus == ERouteStatus::Sign   ? "已签约"
                                                                : "立即发现";
  m_KVTxt_AddTxt->SetText(caption);
  Tint(m_UIBtn_Add, m_RouteStatus == ERouteStatus::Sign ? m_AreadyHaveColor : m_NotHaveColor);
  SetOnClick(m_UIBtn_Add, Bind(this, &Sol_DevAddRouteCell::StepOnShowingStory), kClick);
  SetOnClick(m_UIBtn_AreadyShowStoryAdd, Bind(this, &Sol_DevAddRouteCell::StepOnSparingStory), kClick);
}

void Sol_DevAddRouteCell::StepOnShowingStory() { StepOn(false); }
void Sol_DevAddRouteCell::StepOnSparingStory() { StepOn(true); }

// One press makes at most one step. A signed route falls to the default and takes none, yet its
// story can still be marked as shown and the list is still redrawn.
void Sol_DevAddRouteCell::StepOn(bool skipStory) {
  switch (m_RouteStatus) {
    case ERouteStatus::None:
      World()->OnFindRoute(m_routeCfgId);
      break;
    case ERouteStatus::Find:
      World()->OnOpenUpRoute(m_routeCfgId);
      break;
    case ERouteStatus::OpenUp:
      World()->OnSignRoute(m_routeCfgId);
      break;
    default:
      break;
  }
  if (skipStory) World()->SetRouteMainStoryIsShow(m_routeCfgId);
  // Comes last because the redraw may run Init on this cell again, replacing the id and status
  // used above.
  if (m_OnTouch) m_OnTouch();
}

Ref<Pop_DevAddTravelRoute> Pop_DevAddTravelRoute::Open() { return PopMgr::Instance()->Open<Pop_DevAddTravelRoute>(); }

void Pop_DevAddTravelRoute::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_DevAddTravelRoute::Close), kClick);
  m_KVTxt_Title->SetText("旅游路线");
}

void Pop_DevAddTravelRoute::OnOpen(const OpenData& data) {
  PopBase::OnOpen(data);
  // Without this, opening the same popup object again would list the routes twice.
  m_RouteCfgsItems.clear();
  for (const auto& [id, route] : GameDataMgr::TAStoreCfgs()->allTravelRouteCfgD()) m_RouteCfgsItems.push_back(route);
}

void Pop_DevAddTravelRoute::RefreshUI(const OpenData&) {
  m_TV_Content->Show<Sol_DevAddRouteCell>(
      static_cast<int>(m_RouteCfgsItems.size()), Bind(this, [this](Sol_DevAddRouteCell& cell, int index) {
        cell.Init(m_RouteCfgsItems.at(static_cast<size_t>(index)), Bind(this, [this] { RefreshUI(); }));
      }));
}
