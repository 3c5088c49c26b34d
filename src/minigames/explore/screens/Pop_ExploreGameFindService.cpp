/*
 * Announces a service that was found or raised, together with the signed spots that rose with it.
 * Two hooks are filled during static initialisation, so lucky draws and ExploreService reach this
 * popup without naming it. OnOpen stores the arguments, RefreshUI draws the result part and the
 * spot cards, and OnInAnimEnd sends score points from those cards, so it depends on the cells
 * RefreshUI has made. OnClosed finally tells the callback, if one was set.
 */
#include "minigames/explore/screens/Pop_ExploreGameFindService.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "minigames/explore/model/ExploreService.h"
#include "minigames/explore/screens/Pop_ExploreGameBag.h"
#include "minigames/explore/screens/Pop_ExploreGameFindSpot.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/SpotServiceUserDataArgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(Pop_ExploreGameFindService)

namespace {

// A lucky draw that raised a service tells the player of the last one.
void AnnounceService(const std::string& serviceId) {
  const Shared<const SpotServiceCfgsItem> row = GameDataMgr::SpotServiceCfgs()->GetConfig(serviceId);
  // An unknown service id, or a draw made while there is no popup manager, is passed over
  // silently.
  if (!row || !PopMgr::Instance()) return;
  Pop_ExploreGameFindService::Open({row, GameDataMgr::_RouteUserData()->GetSpotServiceData(serviceId), {}});
}
// The comma expression sets the hook and yields true; the constant exists to run that assignment
// at start-up.
const bool kDrawsHooked = (LuckyDrawCfgs::announceService = &AnnounceService, true);

}  // namespace

Ref<Pop_ExploreGameFindService> Pop_ExploreGameFindService::Open(const Pop_ExploreGameFindServiceOpenArgs& args) {
  return PopMgr::Instance()->Open<Pop_ExploreGameFindService>(args, true, "ui");
}

void Pop_ExploreGameFindService::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Continue, Bind(this, [this] { Close(); }), "SoundEffect_Click");
}

void Pop_ExploreGameFindService::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Pop_ExploreGameFindServiceOpenArgs>();
  m_SpotServiceCfg = args ? args->m_SpotServiceCfg : nullptr;
  m_SpotServiceData = args ? args->m_SpotServiceData : nullptr;
  m_UpLvRouteL = args ? args->m_UpLvRouteL : std::vector<Shared<const TravelRouteCfgsItem>>{};
}

void Pop_ExploreGameFindService::RefreshUI(const OpenData&) {
  // A missing record or level 0 hides the result part, but the spot cards below are still drawn.
  const bool hasResult = m_SpotServiceData && m_SpotServiceData->lv() > 0;
  m_Tran_Result->SetActive(hasResult);
  if (hasResult) {
    m_Tran_ServicePart->SetActive(true);
    m_Sol_ExploreGameBagService->SetActive(static_cast<bool>(m_SpotServiceCfg));
    if (m_SpotServiceCfg) m_Sol_ExploreGameBagService->InitExploreGameFindService(m_SpotServiceCfg);
    // Level 1 means the service was just found and anything higher that it was raised: level 3
    // shows the level-up title.
    const bool isNew = m_SpotServiceData->lv() == 1;
    m_Tran_TitleFindService->SetActive(isNew);
    m_Tran_TitleUpLvService->SetActive(!isNew);
    m_KVTxt_ResultTitle->SetText(
        _ToLanguage(isNew ? "Pop_ExploreGameFindService_1001" : "Pop_ExploreGameFindService_1005"));
  }

  const auto world = GameDataMgr::_RouteUserData();
  std::vector<Shared<const TravelRouteCfgsItem>> spots;
  for (const auto& route : m_UpLvRouteL) {
    // Null and unsigned routes are dropped before cells are made, so cell i matches spots[i].
    // Three routes with one unsigned give two cards.
    if (route && world->CheckRouteIsSign(route->ID)) spots.push_back(route);
  }
  ShowCopies(m_Sol_ExploreGameStarSpotCell, m_SpotCells, spots.size());
  m_Sol_ExploreGameStarSpotCell->SetActive(false);
  for (size_t i = 0; i < spots.size(); ++i) {
    m_SpotCells.at(i)->Init(GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(spots[i]->ID),
                            world->GetRouteData(spots[i]->ID));
  }
  m_Tran_Spot->SetActive(!spots.empty());
}

void Pop_ExploreGameFindService::OnInAnimEnd() {
  for (const auto& cell : m_SpotCells) {
    // Cells stay in the vector between refreshes, so those not visible now are skipped and send no
    // point.
    if (cell && cell->node()->ActiveInHierarchy()) FlySpotScorePoint(cell->node());
  }
}

Pop_ExploreGameFindService& Pop_ExploreGameFindService::SetOnCloseCallBack(CloseCall callback) {
  m_OnClose = std::move(callback);
  return *this;
}

void Pop_ExploreGameFindService::OnClosed() {
  Base::OnClosed();
  // The callback is moved out of the member before it runs. It fires at most once per setting, and
  // a new one set from inside it is not overwritten.
  if (m_OnClose) std::exchange(m_OnClose, {})(this);
}

namespace {
// The other features show a found service through the explore's service.
void ShowFoundService(const Shared<const SpotServiceCfgsItem>& service, const Shared<SpotServiceUserDataArgs>& record,
                      const std::vector<Shared<const TravelRouteCfgsItem>>& raised) {
  Pop_ExploreGameFindService::Open({service, record, raised});
}
const bool kFoundServiceFilled = (ExploreService::showFoundService = &ShowFoundService, true);
}  // namespace
