/*
 * Waits for the moment when the second store can be built, then walks the player through building
 * it. IsGateOpen weighs the two stores' states, the build conditions and the money, and IStart
 * plays the steps: reach the map, open the build menu, tap the price, then speed the building up.
 * Whether the second store is started runs through all of it: it marks a save as past the
 * tutorial, and it ends a run before its first line is shown.
 */
#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/Bag.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "platform/analytics/MStatistics.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/FeatureGuide.h"
#include "ui/Widgets.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/UITransitions.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/screens/Pop_SpotMenue.h"

// Leads to the world map once the second store can be afforded, has the player build it, and finishes the building
// for free once.
class Guide7 : public FeatureGuide {
  COMPONENT(Guide7, FeatureGuide)

 public:
  // For a save whose tutorials' record was lost. It ends with the second store started.
  static bool IsPlayedPast();

 private:
  static constexpr const char* kFirstStore = "TAStore_1001";
  static constexpr const char* kSecondStore = "TAStore_1002";
  static constexpr float kSettleSeconds = 0.3f;
  static constexpr float kMenuSeconds = 1;

  void ListenForTrigger() override { TriggerOn<OnRouteStatusChangedArgs>(MEventType::OnRouteStatusChangedArgs); }
  bool IsGateOpen() const override;
  bool IsReady() const override { return static_cast<bool>(FBtn_Spot::Instance()); }
  Routine IStart() override;
  static bool IsSecondStoreStarted();
};

REGISTER(Guide7)

const PlayedPast kGuide7PlayedPast(GuideGroupType::Guide07, &Guide7::IsPlayedPast);

bool Guide7::IsPlayedPast() { return IsSecondStoreStarted(); }

bool Guide7::IsSecondStoreStarted() {
  // A store still being built counts as started, since its status is already above NotBuild; a
  // store with no data counts as not started.
  const auto second = GameDataMgr::_RouteUserData()->GetTAStoreData(kSecondStore);
  return second && second->status() > ETAStoreStatus::NotBuild;
}

// A player who has built the second store already needs no tutorial: it then ends at once.
bool Guide7::IsGateOpen() const {
  if (!SystemUnlockHelper::CheckIsUnlock("FBtn_Spot")) return false;
  // Comes before the tests on conditions and money, which a player who has already paid for the
  // store may no longer meet.
  if (IsSecondStoreStarted()) return true;
  const auto first = GameDataMgr::_RouteUserData()->GetTAStoreData(kFirstStore);
  const auto row = GameDataMgr::TAStoreCfgs()->GetConfig(kSecondStore);
  // The first store must be past InBuilding, so one still under construction keeps the gate shut.
  // Money equal to the price is enough: with a price of 500, holding 500 opens it and 499 does
  // not.
  return first && first->status() > ETAStoreStatus::InBuilding && row &&
         ConditionHelper::IsMeetConditions(row->TABuildCond) && Bag::Money()->Count() >= row->Price;
}

Routine Guide7::IStart() {
  if (IsSecondStoreStarted()) co_return;
  co_await WaitWhile([] { return UITransitions::Instance() && UITransitions::Instance()->IsPlay; });
  // Popups are waited out here, not closed, so the tutorial speaks only when none is left.
  co_await WaitUntil([] { return PopMgr::Instance()->GetNowActivePopAmount() == 0; });
  co_await IShowCharacterIfNeed("cguide_7001");
  ShowGuideText("cguide_7001");
  if (!ScenesNavigation::IsFocused(EGameView::View_WordMap)) {
    co_await IWaitUntilClickButton(ButtonOf(FBtn_Spot::Instance()));
    co_await WaitSeconds(kSettleSeconds);
  }
  co_await IWaitUntilClickButton(ButtonOf(FBtn_Build::Instance()));
  HideGuideText();
  co_await WaitSeconds(kMenuSeconds);
  co_await ExpectPopup<Pop_SpotMenue>();

  const Ref<Pop_SpotMenue> menu = PopMgr::Instance()->Find<Pop_SpotMenue>();
  SetHighlight(menu->m_KVImg_CanBuildDot->node(), true);
  co_await IWaitUntilClickButton(menu->m_PriceBtn_Build->m_Btn);
  MStatistics::OnTutorial("GuideReportID_30");
  // The menu may have gone with the tap, so it is tested again before its dot is touched.
  if (menu) SetHighlight(menu->m_KVImg_CanBuildDot->node(), false);
  co_await WaitSeconds(kSettleSeconds);

  // Read afresh, because the tap may have changed the store. The speed-up is offered only while
  // the store is exactly InBuilding; otherwise the closing line follows directly.
  const auto second = GameDataMgr::_RouteUserData()->GetTAStoreData(kSecondStore);
  if (second && second->status() == ETAStoreStatus::InBuilding && menu) {
    co_await IShowCharacterIfNeed("cguide_7002");
    // Set before the button is offered, so that it already holds when the player taps.
    menu->SetGuideFree();
    co_await IWaitUntilClickButton(menu->m_UIBtn_Speed, "", {0, true, true});
  }
  co_await IShowCharacterIfNeed("cguide_7003");
}
