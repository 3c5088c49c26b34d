/*
 * Runs a step-by-step tutorial as coroutines, with IStart as the spine. It fills the explore
 * power, closes the popups, then runs the map and explore stages or skips them by the count of
 * signed routes; both ways meet in the stage about the tour guide. Each stage hands over through
 * what is on screen: a tap opens a popup or window, and the next stage looks it up and returns
 * quietly if a needed one is absent. The explore window is kept in m_Window, so that leaving the
 * tutorial midway can still undo what was hidden or made free in it.
 */
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "data/goods/Purse.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/HallEvents.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/scene/ExplorePlayer.h"
#include "minigames/explore/screens/Pop_ExploreTGSelect.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "platform/analytics/MStatistics.h"
#include "progression/screens/Pop_Story.h"
#include "tourguides/hud/FBtn_TourGuide.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/screens/Pop_TGDetails.h"
#include "tourguides/screens/Pop_TGMap.h"
#include "tutorials/GuideManager.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/FeatureGuide.h"
#include "tutorials/mask/GuideMask.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/UITransitions.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/GrayCT.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "worldmap/hud/FBtn_Explore.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/Pop_SpotMenue.h"

// The world map: from the hall to the first branch store, one guided explore from it, and the level-up of the guide
// who went. A player who has signed more than one route already only hears about the guide.
class Guide3 : public FeatureGuide {
  COMPONENT(Guide3, FeatureGuide)

 public:
  // For a save whose tutorials' record was lost. It ends with a route found.
  static bool IsPlayedPast();

 private:
  static constexpr const char* kFirstStore = "TAStore_1001";
  static constexpr const char* kGuide = "TG2001";
  static constexpr const char* kSpotWord = "景点";
  static constexpr float kShortSeconds = 0.1f;
  static constexpr float kSettleSeconds = 0.3f;
  static constexpr float kWalkSeconds = 1.5f;
  // The first draw of the pools, and three spendings or refills after it.
  static constexpr int kGuidedPoolDraws = 4;

  // No filter is put on the event's arguments, so it is IsGateOpen that ties the start to the
  // unlocked feature.
  void ListenForTrigger() override { TriggerOn<OnEquipLvChangeArgs>(MEventType::OnViewEquipLvChangeArgs); }
  bool IsGateOpen() const override { return SystemUnlockHelper::CheckIsUnlock("FBtn_Spot"); }
  // IStart hands this button to a tap step when it takes the longer way, so it has to exist before
  // the start.
  bool IsReady() const override { return static_cast<bool>(FBtn_Spot::Instance()); }
  Routine IStart() override;

  Routine IWaitTAStore_1001();
  Routine IWaitExploreTG();
  Routine IWaitExploleGame();
  Routine IWaitSelectTourGuide();
  Routine ILetPlayerFinish(Ref<Window_ExploreGame> window);

  void OnLeaveForNextGuide() override;
  void SetAdButtonUsable(bool usable);
  // An empty Ref and a window that is no longer the active one both count as closed. The first
  // test matters when no explore window is active, since two empty Refs would otherwise compare
  // equal.
  static bool IsWindowOpen(const Ref<Window_ExploreGame>& window) {
    return window && window == WindowMgr::Instance()->FindActive<Window_ExploreGame>();
  }
  // The closed test comes first, so the award flag is never read from a window that is gone.
  static bool IsExploreOver(const Ref<Window_ExploreGame>& window) {
    return !IsWindowOpen(window) || window->isFindFinalAward;
  }
  static std::string LastSignedSpotName();
  static void MaskVisible(bool visible);
  static void MaskClear(bool clear);

  void OnGuideTouched() { m_IsTouched = true; }

  // Set by IWaitExploleGame once the explore window exists and cleared in OnLeaveForNextGuide. It
  // stays set after a finished explore, so the clean-up may repeat what ILetPlayerFinish has done;
  // both set the same values.
  Ref<Window_ExploreGame> m_Window;
  bool m_IsTouched = false;
};

REGISTER(Guide3)

const PlayedPast kGuide3PlayedPast(GuideGroupType::Guide03, &Guide3::IsPlayedPast);

bool Guide3::IsPlayedPast() {
  // Both conditions are needed: with the map unlocked but no route in one of these three states,
  // the tutorial still counts as unplayed.
  return SystemUnlockHelper::CheckIsUnlock("FBtn_Spot") &&
         !GameDataMgr::_RouteUserData()
              ->GetRouteDataByStatus({ERouteStatus::Find, ERouteStatus::OpenUp, ERouteStatus::Sign})
              .empty();
}

void Guide3::MaskVisible(bool visible) {
  if (const auto mask = GuideManager::Instance()->_Mask()) mask->ToggleMaskVisible(visible);
}

void Guide3::MaskClear(bool clear) {
  if (const auto mask = GuideManager::Instance()->_Mask()) mask->ToggleMaskColor(clear);
}

// What the guided explore held back is given back however the tutorial ends.
void Guide3::OnLeaveForNextGuide() {
  // Empty when no explore was begun, for instance with two signed routes, and then there is
  // nothing to restore.
  if (const Ref<Window_ExploreGame> window = m_Window) {
    window->m_UIBtn_EndGame->SetActive(true);
    SetAdButtonUsable(true);
    window->SetAdFree(false);
    if (const Ref<Node> touch = window->node()->FindDescendant("GuideTouch")) touch->SetActive(false);
  }
  // Cleared after the block above because SetAdButtonUsable reads m_Window and does nothing when
  // it is empty.
  m_Window = nullptr;
  Base::OnLeaveForNextGuide();
}

void Guide3::SetAdButtonUsable(bool usable) {
  const Ref<Window_ExploreGame> window = m_Window;
  if (!window) return;
  const Ref<UIButton> button = window->m_UIBtn_ADAddAction;
  // The gray component is added on the first call and found again on later ones, so repeated calls
  // do not stack components.
  Ref<UIGrayCT> gray = button->GetComponent<UIGrayCT>();
  if (!gray) gray = button->node()->AddComponent<UIGrayCT>();
  gray->SetSelfAndChildrenGray(!usable);
  window->IsCanClickAd = usable;
  button->SetActive(usable);
}

// The spot of the route signed last; the plain word when there is none.
std::string Guide3::LastSignedSpotName() {
  const auto signedRoutes = GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign});
  if (signedRoutes.empty()) return _ToLanguage(kSpotWord);
  // The lookup goes from the signed route to its config and on to the place. A miss at either step
  // ends in the plain word, so the spoken line has a name to show.
  const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(signedRoutes.back()->routeId());
  const auto place = route ? GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(route->ID) : nullptr;
  return place ? _ToLanguage(place->NameID) : _ToLanguage(kSpotWord);
}

Routine Guide3::IStart() {
  const auto world = GameDataMgr::_RouteUserData();
  // Set to the current limit, so the guided explore starts from the same power whatever was left
  // before.
  Purse::SetAmount(GoodsID::ID_ExplorePower, world->GetCurExplorePowerActualLimit());
  PopMgr::Instance()->CloseAll();

  // With no signed route or one, the map and explore stages run; with two, the tutorial goes
  // straight to the guides' button.
  if (world->GetRouteDataByStatus({ERouteStatus::Sign}).size() <= 1) {
    const Ref<Node> power = FBtn_Explore::Instance() ? FBtn_Explore::Instance()->trans() : nullptr;
    SetHighlight(power, true);
    co_await IShowCharacterIfNeed("cguide_3001");
    SetHighlight(power, false);
    ShowGuideText("cguide_3001");
    co_await IWaitUntilClickButton(ButtonOf(FBtn_Spot::Instance()));
    HideGuideText();
    co_await WaitSeconds(kShortSeconds);
    co_await IShowCharacterIfNeed("cguide_3002");
    co_await IWaitTAStore_1001();
    co_await IWaitExploreTG();
  }

  co_await WaitWhile([] { return UITransitions::Instance()->IsPlay; });
  co_await WaitUntil([] { return !UIMgr::Instance()->HaveAnyPop(); });
  // ILetPlayerFinish leaves the mask hidden after an explore, so it is shown again for the taps
  // that follow.
  MaskVisible(true);
  // The name is read here, after the explore, so a route signed during it is already counted.
  co_await IShowCharacterIfNeed("cguide_3011", {LastSignedSpotName()});
  ShowGuideText("cguide_3011");
  co_await Expect("the guides' button", [] { return static_cast<bool>(FBtn_TourGuide::Instance()); });
  co_await IWaitUntilClickButton(ButtonOf(FBtn_TourGuide::Instance()));
  HideGuideText();
  co_await WaitSeconds(kSettleSeconds);
  co_await IWaitSelectTourGuide();
  co_await NextFrame();
}

Routine Guide3::IWaitTAStore_1001() {
  // Without the first store there is no point on the map to tap. IStart still goes on to
  // IWaitExploreTG, which returns at once if no selection popup is open.
  if (!GameDataMgr::_RouteUserData()->CheckTAStoreIsBuild(kFirstStore)) co_return;
  if (!ViewMgr::Instance()->Find<View_WordMap>()) View_WordMap::OpenAndFocus();
  // The map slot and the store's point are looked up after this wait, once the map has the focus.
  co_await WaitUntil([] { return ScenesNavigation::IsFocused(EGameView::View_WordMap); });
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  co_await IWaitUntilClickButton(map->FindTAStorePointByTAStoreCfgsItemId(kFirstStore)->m_Selectable);
  co_await ExpectPopup<Pop_SpotMenue>();
  co_await IWaitUntilClickButton(PopMgr::Instance()->Find<Pop_SpotMenue>()->m_UIBtn_Explore);
  MStatistics::OnTutorial("GuideReportID_13");
  // IWaitExploreTG looks for its popup once and does not wait for it, so this pause gives the
  // popup time to appear.
  co_await WaitSeconds(kSettleSeconds);
}

// The first guide may still rest from an earlier run of this tutorial, so the rest ends before the hand points.
Routine Guide3::IWaitExploreTG() {
  const Ref<Pop_ExploreTGSelect> select = PopMgr::Instance()->Find<Pop_ExploreTGSelect>();
  if (!select) co_return;
  const auto row = select->m_TV_Content->CellAt<Sol_ExploreTGSelectHorLayout>(0);
  if (!row || row->m_SolL.empty()) co_return;
  const Ref<Sol_ExploreTGCell> first = row->m_SolL.front();
  first->SetGuideFree();
  co_await IWaitUntilClickButton(first->m_UIBtn, "cguide_3003");
  co_await IWaitUntilClickButton(select->m_UIBtn_GoExplore);
  co_await IWaitExploleGame();
}

// Guided play of the first explore. The player may find the spot early, decline the refill or leave; each wait then
// also ends once the final award is taken or the window is gone, and the steps that need the window are left out.
Routine Guide3::IWaitExploleGame() {
  MaskClear(true);
  // Two outcomes end the wait: the explore window exists, or the selection popup is gone with no
  // transition playing, which means no explore is coming. While a transition plays, a missing
  // popup alone proves nothing.
  co_await WaitUntil([] {
    const auto transitions = UITransitions::Instance();
    return WindowMgr::Instance()->Find<Window_ExploreGame>() ||
           (!PopMgr::Instance()->Find<Pop_ExploreTGSelect>() && !transitions->IsPlay);
  });
  MaskClear(false);
  m_Window = WindowMgr::Instance()->Find<Window_ExploreGame>();
  if (!m_Window) co_return;
  co_await WaitSeconds(1);
  const Ref<Window_ExploreGame> window = m_Window;
  // From here the end button and the ad button are held back and the ad is free. ILetPlayerFinish
  // and OnLeaveForNextGuide undo all three, so anything more held back here needs undoing in both.
  window->m_UIBtn_EndGame->SetActive(false);
  SetAdButtonUsable(false);
  window->SetAdFree(true);
  co_await IShowCharacterIfNeed("cguide_3004");
  co_await IWaitUntilMakeSure(window->m_Tran_Dis, "cguide_3009");
  co_await IShowCharacterIfNeed("cguide_3010");

  if (const Ref<ExploreGrid> next = window->exploreGridController()->GuideNexitGrid()) {
    const Ref<Node> fog = next->m_Frag ? next->m_Frag->node() : nullptr;
    SetHighlight(next->node(), true);
    SetHighlight(fog, true);
    co_await IWaitUntilClickButton(next->m_UIBtn);
    // Both Refs are tested again because the tap can change the board while this routine is
    // suspended.
    if (next) SetHighlight(next->node(), false);
    if (fog) SetHighlight(fog, false);
  }
  co_await WaitSeconds(kWalkSeconds);
  co_await IShowCharacterIfNeed("cguide_3005");

  const Ref<Node> square = window->node()->FindDescendant("KVImage_SquareBg");
  const Ref<Node> touch = window->node()->FindDescendant("GuideTouch");
  SetHighlight(square, true);
  touch->SetActive(true);
  SetHighlight(touch, true);
  // Reset before the listener is added, so a touch from an earlier run cannot end this wait.
  m_IsTouched = false;
  const Ref<UIButton> touchButton = touch->GetComponentInChildren<UIButton>();
  touchButton->onClick.Add(Bind(this, &Guide3::OnGuideTouched));
  const int64_t noted = TimeHelper::GetServerTime();
  // A touch is optional. The comparison is strict: noted at 100, an untouched step still waits at
  // 101 and passes at 102.
  co_await WaitUntil([this, noted] { return m_IsTouched || TimeHelper::GetServerTime() > noted + 1; });
  touchButton->onClick.Remove(Bind(this, &Guide3::OnGuideTouched));
  touch->SetActive(false);
  SetHighlight(touch, false);
  SetHighlight(square, false);
  co_await IShowCharacterIfNeed("cguide_3006");

  MaskVisible(false);
  co_await WaitSeconds(kWalkSeconds);
  // The player moves freely here with the mask hidden. At a runCount of 3 the wait goes on, at 4
  // it ends; a closed window ends it too, before runCount is read.
  co_await WaitUntil([window] { return IsExploreOver(window) || window->runCount >= kGuidedPoolDraws; });
  if (!IsExploreOver(window)) {
    MaskVisible(true);
    co_await WaitSeconds(kSettleSeconds);
    // The refill line waits until the walk has stopped and no story popup is open, so it does not
    // talk over either.
    co_await WaitUntil([window] {
      return IsExploreOver(window) || (!window->explorePlayer()->isMoveing() && !PopMgr::Instance()->Find<Pop_Story>());
    });
  }
  // Asked again because the explore can end during the waits above.
  if (!IsExploreOver(window)) {
    co_await IShowCharacterIfNeed("cguide_3007");
    // The button was hidden and unclickable until now, so it must come back before the hand asks
    // for a tap on it.
    SetAdButtonUsable(true);
    co_await IWaitUntilClickButton(window->m_UIBtn_ADAddAction);
    window->SetAdFree(false);
    co_await IShowCharacterIfNeed("cguide_3008");
    MaskVisible(false);
    co_await WaitUntil(
        [window] { return IsExploreOver(window) || PopMgr::Instance()->Find<PopBase>("Pop_ExploreGameFindSpot"); });
  }
  co_await ILetPlayerFinish(window);
}

// Found or left early, the explore is the player's to end: the mask goes and the held-back buttons come back.
Routine Guide3::ILetPlayerFinish(Ref<Window_ExploreGame> window) {
  MaskVisible(false);
  if (IsWindowOpen(window)) {
    window->m_UIBtn_EndGame->SetActive(true);
    SetAdButtonUsable(true);
    window->SetAdFree(false);
  }
  // Holds IStart back until the player has left the explore, since its next steps use buttons
  // outside that window.
  co_await WaitUntil([window] { return !IsWindowOpen(window); });
  co_await WaitSeconds(kSettleSeconds);
}

Routine Guide3::IWaitSelectTourGuide() {
  co_await ExpectPopup<Pop_TGMap>();
  const Ref<Pop_TGMap> collection = PopMgr::Instance()->Find<Pop_TGMap>();
  Ref<Sol_TGMapCell> cell;
  // Empty entries and cells without user data are passed over. If the guide is not among the
  // recruited ones, the routine returns without the closing line and the tutorial still ends
  // normally.
  for (const auto& each : collection->m_AreadyRecruitTGMapCellL) {
    if (each && each->tgUserData && each->tgUserData->id() == kGuide) cell = each;
  }
  if (!cell) co_return;
  SetHighlight(cell->node(), true);
  co_await IWaitUntilClickButton(cell->GetComponent<UIButton>());
  MStatistics::OnTutorial("GuideReportID_20");
  if (cell) SetHighlight(cell->node(), false);
  co_await WaitSeconds(kSettleSeconds);
  co_await ExpectPopup<Pop_TGDetails>();
  // A guide at the top level has no level-up to show, and the tap would never come.
  const Ref<Pop_TGDetails> details = PopMgr::Instance()->Find<Pop_TGDetails>();
  if (details && details->m_PriceBtn_UpLv->node()->ActiveInHierarchy()) {
    co_await IWaitUntilClickButton(details->m_PriceBtn_UpLv->m_Btn);
    MStatistics::OnTutorial("GuideReportID_21");
  }
  co_await IShowCharacterIfNeed("cguide_3012");
}
