/*
 * Fills the figures at the top of the world map and leads back to the view the player came from.
 * RefreshUI recomputes the figures from the route data and the tables each time, so nothing here
 * has to be kept in step. Back changes the focus first and only then, in the hall, may point a
 * hand at a waiting customer's bubble.
 */
#include "worldmap/hud/Window_WordMap.h"

#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/player/PlayerUserData.h"
#include "hall/model/HallService.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"

REGISTER(Window_WordMap)

namespace {

constexpr float kHintDelay = 0.3f;
constexpr Vector2 kHintOffset{0, 0.5f};
constexpr int kHintTaps = 2;

}  // namespace

Ref<Window_WordMap> Window_WordMap::Open() { return WindowMgr::Instance()->Open<Window_WordMap>({}, false); }

void Window_WordMap::Init(const OpenData& data) {
  Base::Init(data);
  SetOnClick(m_UIBtn_Back, Bind(this, &Window_WordMap::Back));
}

void Window_WordMap::RefreshUI(const OpenData& data) {
  Base::RefreshUI(data);
  RefreshTAStoreInfoUI();
}

void Window_WordMap::RefreshTAStoreInfoUI() {
  const auto route = GameDataMgr::_RouteUserData();
  m_KVTxt_TAName->SetText(GameDataMgr::_PlayerUserData()->travelAgencyName());
  const size_t signedRoutes = route->GetRouteDataByStatus({ERouteStatus::Sign}).size();
  const size_t places = GameDataMgr::SpawnAreaCfgs()->spawnAreaOrderPlaceD().size();
  m_KVTxt_SpotInfo->SetText(
      MString::Format(_ToLanguage("Common_1006_F2"), std::to_string(signedRoutes), std::to_string(places)));
  int64_t levels = 0;
  for (const auto& row : GameDataMgr::SpotServiceCfgs()->GetListCopy()) {
    // A negative level counts as 0, so that it cannot lower the sum of the others.
    levels += std::max<int64_t>(0, route->GetSpotServiceLv(row->ID));
  }
  const int64_t total = GameDataMgr::SpotServiceCfgs()->totalServiceLv();
  // 45 levels of 180 give "25.00%". A total below 1 reads as 100% and avoids the division by zero.
  const double percent = total < 1 ? 100.0 : 100.0 * static_cast<double>(levels) / static_cast<double>(total);
  m_KVTxt_SpotService->SetText(fmt::format("{:.2f}%", percent));
}

void Window_WordMap::Back() {
  const Ref<BaseSceneNode> last = ScenesNavigation::lastFocusNode;
  // Without an earlier focus the way back leads to the main view.
  const EGameView view = last ? last->viewType() : EGameView::View_Main;
  Tutorials::HideHandTipClick();
  Ref<Node> bubble;
  if (view == EGameView::View_Hall) bubble = HallService::WaitingBubble();
  const Ref<ViewBase> open = ViewMgr::Instance()->Find(EnumName(view));
  // A view that is not open cannot take the focus, and the map then stays as it is.
  if (!open) return;
  open->sceneNode->Focus();
  if (view != EGameView::View_Hall || !bubble) return;
  DelayCallAction::Instance()->DelayStart(kHintDelay, Keep(this, [bubble] {
                                            // Tested when the delay ends, because by then the
                                            // bubble may be gone or a popup may lie over the hall.
                                            if (bubble && PopMgr::Instance()->GetNowActivePopAmount() == 0) {
                                              Tutorials::ShowHandTip(bubble, kHintOffset, kHintTaps);
                                            }
                                          }));
}
