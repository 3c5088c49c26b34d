#include "data/GameDataMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "platform/analytics/MStatistics.h"
#include "tutorials/GuideManager.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/FeatureGuide.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/StackPopMgr.h"
#include "ui/screens/UITransitions.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/screens/Pop_FindService.h"
#include "worldmap/screens/Pop_TAStoreServiceInfo.h"

// Once ten routes are signed and the partners are open, leads from the map's partner button to the overview, opens
// the find-partner draw whatever contracts the player holds, and has the player sign the second partner offered.
class Guide9 : public FeatureGuide {
  COMPONENT(Guide9, FeatureGuide)

 public:
  // For a save whose tutorials' record was lost. It comes as soon as the partners are open and enough routes are
  // signed.
  static bool IsPlayedPast();

 private:
  static constexpr float kSettleSeconds = 0.3f;
  static constexpr float kOfferSeconds = 2;
  static constexpr size_t kSignedRoutes = 10;
  static constexpr size_t kPickedCell = 1;

  void ListenForTrigger() override { TriggerOn<OnRouteStatusChangedArgs>(MEventType::OnRouteStatusChangedArgs); }
  bool IsGateOpen() const override;
  bool IsReady() const override { return static_cast<bool>(FBtn_SpotService::Instance()); }
  Routine IStart() override;
  Routine Sign(Ref<Pop_FindService> find);
  void OnLeaveForNextGuide() override;
  void ClearGuideFree();
};

REGISTER(Guide9)

const PlayedPast kGuide9PlayedPast(GuideGroupType::Guide09, &Guide9::IsPlayedPast);

bool Guide9::IsPlayedPast() {
  return SystemUnlockHelper::CheckIsUnlock("FBtn_SpotService") &&
         GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}).size() >= kSignedRoutes;
}

bool Guide9::IsGateOpen() const {
  return SystemUnlockHelper::CheckIsUnlock("FBtn_SpotService") &&
         GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}).size() >= kSignedRoutes;
}

Routine Guide9::IStart() {
  GuideManager::SetMask(false);
  co_await WaitWhile([] { return UITransitions::Instance() && UITransitions::Instance()->IsPlay; });
  co_await WaitUntil([] { return !UIMgr::Instance()->HaveAnyPop(); });
  GuideManager::SetMask(true);
  co_await IShowCharacterIfNeed("cguide_9001");

  ShowGuideText("cguide_9001");
  if (UIMgr::Instance()->HaveAnyPop()) {
    PopMgr::Instance()->CloseAll();
    if (const auto stacked = StackPopMgr::Instance()) stacked->CloseAll();
  }
  co_await IWaitUntilClickButton(ButtonOf(FBtn_SpotService::Instance()));
  HideGuideText();
  co_await WaitSeconds(kSettleSeconds);

  co_await ExpectPopup<Pop_TAStoreServiceInfo>();
  const Ref<Pop_TAStoreServiceInfo> overview = PopMgr::Instance()->Find<Pop_TAStoreServiceInfo>();
  overview->SetGuideFree(true);
  co_await IWaitUntilClickButton(overview->m_UIBtn_GetService);
  MStatistics::OnTutorial("GuideReportID_38");
  ClearGuideFree();
  // At the agency level's limit the overview refuses with a message: the tutorial has nothing more to show.
  const Ref<Pop_FindService> find = PopMgr::Instance()->Find<Pop_FindService>();
  if (!find) {
    GuideManager::Instance()->SaveGuideData();
    co_return;
  }
  co_await Sign(find);
}

Routine Guide9::Sign(Ref<Pop_FindService> find) {
  co_await WaitSeconds(kOfferSeconds);
  if (!find || find->m_SolFindServiceCellL.empty()) {
    GuideManager::Instance()->SaveGuideData();
    co_return;
  }
  // The second offer, or the only one there is.
  const size_t index = std::min(kPickedCell, find->m_SolFindServiceCellL.size() - 1);
  const Ref<Sol_FindServiceCell> cell = find->m_SolFindServiceCellL[index];
  SetHighlight(cell->node(), true);
  co_await IWaitUntilClickButton(cell->m_UIBtn_Cell);
  MStatistics::OnTutorial("GuideReportID_39");
  if (cell) SetHighlight(cell->node(), false);
  co_await IWaitUntilClickButton(find->m_UIBtn_Sign);
  MStatistics::OnTutorial("GuideReportID_40");
  GuideManager::Instance()->SaveGuideData();
  co_await IShowCharacterIfNeed("cguide_9002");
  co_await NextFrame();
}

void Guide9::ClearGuideFree() {
  if (const auto overview = PopMgr::Instance()->Find<Pop_TAStoreServiceInfo>()) overview->SetGuideFree(false);
}

void Guide9::OnLeaveForNextGuide() {
  Base::OnLeaveForNextGuide();
  ClearGuideFree();
}
