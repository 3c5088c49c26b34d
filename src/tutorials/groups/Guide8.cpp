/*
 * Takes the player from the world map into the tour-group list and through one whole tour. IStart
 * sets the order: LookAtRarities lights the medals, a refresh follows, then FirstCellAbove and
 * SendFirstGuide from the base class pick a group and send a guide, and last comes the speed-up.
 * The list is looked up again after the dispatch, as it may have been closed or replaced. The run
 * ends early when the refreshed list has no group rare enough.
 */
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "engine/ui/TableView.h"
#include "hall/model/HallEvents.h"
#include "hall/model/ViewEquipUserData.h"
#include "tourguides/hud/FBtn_TGDispatch.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/model/TGroupUserDataArgs.h"
#include "tourguides/screens/Pop_ADSpeedTGTime.h"
#include "tourguides/screens/Pop_TGroupList.h"
#include "tourguides/screens/Pop_TGroupTGDispatch.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/TourGroupGuide.h"
#include "ui/Widgets.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/WorldMapEvents.h"

// Once the station is bought and the world map has its tour-group desk, shows the desk: a group's rarity, a free
// refresh that brings a grand tour, sending a guide with it, and one free skip to its end.
class Guide8 : public TourGroupGuide {
  COMPONENT(Guide8, TourGroupGuide)

 public:
  // For a save whose tutorials' record was lost. It comes as soon as the station and the desk are there.
  static bool IsPlayedPast();

 private:
  static constexpr const char* kStation = "Outside_Station";
  // FirstCellAbove compares strictly, so 4 here means that Lv 5 is the lowest accepted.
  static constexpr int64_t kRareLv = 4;
  static constexpr float kSettleSeconds = 0.3f;
  // The wait in LookAtRarities also compares strictly: a difference of 1 keeps waiting, 2 ends it.
  static constexpr int64_t kLookSeconds = 1;

  // The desk opens with the routes signed, which may come after the station: either can start the tutorial.
  void ListenForTrigger() override {
    TriggerOn<OnEquipLvChangeArgs>(MEventType::OnViewEquipLvChangeArgs);
    TriggerOn<OnRouteStatusChangedArgs>(MEventType::OnRouteStatusChangedArgs);
  }
  bool IsGateOpen() const override;
  // Nothing on screen is required beforehand: IStart goes to the map itself and waits there for
  // the desk's button.
  bool IsReady() const override { return true; }
  Routine IStart() override;
  Routine LookAtRarities();

  // Carries the tap from the button's handler to the wait in LookAtRarities, which resets it on
  // each run.
  bool m_IsTouched = false;
};

REGISTER(Guide8)

const PlayedPast kGuide8PlayedPast(GuideGroupType::Guide08, &Guide8::IsPlayedPast);

bool Guide8::IsPlayedPast() {
  return SystemUnlockHelper::CheckIsUnlock("FBtn_Spot") &&
         GameDataMgr::_ViewEquipUserData()->CheckEquipIsBuy(kStation) &&
         SystemUnlockHelper::CheckIsUnlock("FBtn_TGDispatch");
}

bool Guide8::IsGateOpen() const {
  return SystemUnlockHelper::CheckIsUnlock("FBtn_Spot") &&
         GameDataMgr::_ViewEquipUserData()->CheckEquipIsBuy(kStation) &&
         SystemUnlockHelper::CheckIsUnlock("FBtn_TGDispatch");
}

Routine Guide8::IStart() {
  PopMgr::Instance()->CloseAll();
  co_await IShowCharacterIfNeed("cguide_8001");
  if (!ScenesNavigation::IsFocused(EGameView::View_WordMap))
    co_await IWaitUntilClickButton(ButtonOf(FBtn_Spot::Instance()));
  co_await WaitSeconds(kSettleSeconds);
  // The player may have only just arrived on the map, so the button is awaited before it is used.
  co_await Expect("the tour groups' button", [] { return static_cast<bool>(FBtn_TGDispatch::Instance()); });
  co_await IWaitUntilClickButton(ButtonOf(FBtn_TGDispatch::Instance()));
  co_await ExpectPopup<Pop_TGroupList>();
  co_await IShowCharacterIfNeed("cguide_8002");
  co_await LookAtRarities();
  co_await IShowCharacterIfNeed("cguide_8003");

  Ref<Pop_TGroupList> list = PopMgr::Instance()->Find<Pop_TGroupList>();
  // The free refresh is switched on just for this one tap and off again right after it, if the
  // list still stands.
  list->GuideSetFree(true);
  co_await IWaitUntilClickButton(list->m_UIBtn_Refresh);
  if (list) list->GuideSetFree(false);
  co_await IShowCharacterIfNeed("cguide_8004");

  // Searched after the refresh, so it sees the new groups. With none above the limit the tutorial
  // stops here, since there is nothing to send a guide with.
  const Ref<Sol_TGroupCell> rare = FirstCellAbove(kRareLv);
  if (!rare) co_return;
  co_await IWaitUntilClickButton(rare->m_UIBtn_Dispatch);
  co_await WaitSeconds(kSettleSeconds);

  // Returns quietly when the dispatch screen is closed or has no guide to pick, so the steps below
  // check for themselves that a tour is under way.
  co_await SendFirstGuide();
  co_await WaitSeconds(kSettleSeconds);
  co_await IShowCharacterIfNeed("cguide_8005");

  list = PopMgr::Instance()->Find<Pop_TGroupList>();
  Ref<Sol_TGroupCell> onTour;
  if (list) {
    for (const auto& cell : list->m_TV_Content->LiveCells<Sol_TGroupCell>()) {
      if (cell->m_Data && cell->m_Data->status() == ETGroupStatus::OnTour) {
        onTour = cell;
        break;
      }
    }
  }
  // With no group on tour the tap is skipped, and the speed-up popup below is likewise used only
  // if it is open.
  if (onTour) co_await IWaitUntilClickButton(onTour->m_UIBtn_Speed);
  co_await WaitSeconds(kSettleSeconds);
  if (const Ref<Pop_ADSpeedTGTime> speedUp = PopMgr::Instance()->Find<Pop_ADSpeedTGTime>()) {
    speedUp->SetGuideFree();
    co_await IWaitUntilClickButton(speedUp->m_UIBtn_Diamond);
  }
  co_await IShowCharacterIfNeed("cguide_8006");
  co_await NextFrame();
}

// The medals of the groups light up, and the player looks at them for a moment or taps on.
Routine Guide8::LookAtRarities() {
  const Ref<Pop_TGroupList> list = PopMgr::Instance()->Find<Pop_TGroupList>();
  // Keeps the very icons that were lit, so that the same ones are put out at the end, whatever the
  // list's cells show by then.
  std::vector<Ref<Node>> icons;
  for (const auto& cell : list->m_TV_Content->LiveCells<Sol_TGroupCell>()) {
    if (!cell->m_Data) continue;
    SetHighlight(cell->m_KVImg_RarityIcon->node(), true);
    icons.push_back(cell->m_KVImg_RarityIcon->node());
  }
  const Ref<Node> touch = list->node()->FindDescendant("GuideTouch");
  // Cleared before the handler is added, or a tap from an earlier run would end the wait at once.
  m_IsTouched = false;
  if (touch) {
    touch->SetActive(true);
    SetHighlight(touch, true);
    if (const Ref<UIButton> button = touch->GetComponentInChildren<UIButton>()) {
      // Bound to this object, which is what lets RemoveOwnedBy find it below. Left in place, a
      // handler would be added again with each run.
      button->onClick.Add(Bind(this, [this] { m_IsTouched = true; }));
    }
  }
  const int64_t since = TimeHelper::GetServerTime();
  // The time limit also covers a list without a GuideTouch node or button, where no tap can
  // arrive.
  co_await WaitUntil([this, since] { return m_IsTouched || TimeHelper::GetServerTime() - since > kLookSeconds; });
  if (touch) {
    if (const Ref<UIButton> button = touch->GetComponentInChildren<UIButton>()) button->onClick.RemoveOwnedBy(this);
    SetHighlight(touch, false);
    touch->SetActive(false);
  }
  for (const auto& icon : icons) {
    // An icon may have been destroyed during the wait.
    if (icon) SetHighlight(icon, false);
  }
}
