#include "data/GameDataMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "platform/analytics/MStatistics.h"
#include "tourguides/hud/FBtn_TourGuide.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/screens/Pop_NewTGInfo.h"
#include "tourguides/screens/Pop_TGHire.h"
#include "tourguides/screens/Pop_TGMap.h"
#include "tutorials/GuideManager.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/FeatureGuide.h"
#include "ui/UIMgr.h"
#include "ui/screens/StackPopMgr.h"
#include "ui/screens/UITransitions.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapEvents.h"

// Recruits a second guide while the single draw is free. It starts when enough routes are signed, or when the
// recruiting popup opens on a free draw; in the second case it may find the popup open already.
class Guide6 : public FeatureGuide {
  COMPONENT(Guide6, FeatureGuide)

 public:
  // For a save whose tutorials' record was lost. It comes with enough routes signed, whether the draw is still free or
  // not.
  static bool IsPlayedPast();

 private:
  static constexpr float kSettleSeconds = 0.3f;
  static constexpr size_t kSignedRoutes = 3;

  void ListenForTrigger() override { TriggerOn<OnRouteStatusChangedArgs>(MEventType::OnRouteStatusChangedArgs); }
  bool IsGateOpen() const override;
  bool IsReady() const override { return static_cast<bool>(FBtn_TourGuide::Instance()); }
  Routine IStart() override;
  Routine OpenRecruiting(bool closeFirst);
  Routine Recruit();

  // Set once the route trigger has asked for the tutorial; it then opens from the HUD.
  mutable bool isRouteStatusChanged = false;
};

REGISTER(Guide6)

const PlayedPast kGuide6PlayedPast(GuideGroupType::Guide06, &Guide6::IsPlayedPast);

bool Guide6::IsPlayedPast() {
  return SystemUnlockHelper::CheckIsUnlock("FBtn_Spot") &&
         GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}).size() > kSignedRoutes;
}

bool Guide6::IsGateOpen() const {
  if (!SystemUnlockHelper::CheckIsUnlock("FBtn_Spot")) return false;
  const bool isFree = GameDataMgr::_TGUserData()->GetCurSoloRecruitPriceAndTGDebris().price < 1;
  const size_t signedRoutes = GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}).size();
  if (!isFree || signedRoutes <= kSignedRoutes) return false;
  isRouteStatusChanged = true;
  return true;
}

Routine Guide6::IStart() {
  if (isRouteStatusChanged) {
    GuideManager::SetMask(false);
    co_await WaitUntil([] {
      const auto transitions = UITransitions::Instance();
      return (!transitions || !transitions->IsPlay) && !UIMgr::Instance()->HaveAnyPop();
    });
    GuideManager::SetMask(true);
    co_await IShowCharacterIfNeed("cguide_6001");
    co_await OpenRecruiting(true);
  } else {
    co_await IShowCharacterIfNeed("cguide_6001");
    if (UIMgr::Instance()->HaveAnyPop()) {
      co_await ExpectPopup<Pop_TGHire>();
    } else {
      co_await OpenRecruiting(false);
    }
  }
  co_await Recruit();
}

Routine Guide6::OpenRecruiting(bool closeFirst) {
  if (closeFirst) {
    ShowGuideText("cguide_6001");
    if (UIMgr::Instance()->HaveAnyPop()) {
      PopMgr::Instance()->CloseAll();
      if (const auto stacked = StackPopMgr::Instance()) stacked->CloseAll();
    }
    co_await IWaitUntilClickButton(ButtonOf(FBtn_TourGuide::Instance()));
  } else {
    co_await IWaitUntilClickButton(ButtonOf(FBtn_TourGuide::Instance()), "cguide_6001");
    co_await WaitSeconds(kSettleSeconds);
  }
  HideGuideText();
  co_await ExpectPopup<Pop_TGMap>();
  co_await IWaitUntilClickButton(PopMgr::Instance()->Find<Pop_TGMap>()->m_UIBtn_Recruit);
  MStatistics::OnTutorial("GuideReportID_24");
  co_await WaitSeconds(kSettleSeconds);
  co_await ExpectPopup<Pop_TGHire>();
}

Routine Guide6::Recruit() {
  const Ref<Pop_TGHire> hire = PopMgr::Instance()->Find<Pop_TGHire>();
  co_await IWaitUntilClickButton(hire->m_UIBtn_Solo);
  MStatistics::OnTutorial("GuideReportID_25");
  GuideManager::SetMask(false);
  // The card shows once the draw's animation has played; the wait gives up when the recruiting popup goes.
  co_await WaitUntil([hire] { return PopMgr::Instance()->Find<Pop_NewTGInfo>() || !hire; });
  co_await WaitUntil([] { return !PopMgr::Instance()->Find<Pop_NewTGInfo>(); });
  GuideManager::SetMask(true);
  co_await IShowCharacterIfNeed("cguide_6002");
  co_await NextFrame();
}
