/*
 * A change of a route's status triggers the gate, which asks for the desk's unlock and enough
 * signed routes. IStart then runs in two halves: PlantAndSend puts one mission of a fixed rarity
 * at an office and leads to its pin on the map, and the rest works in the list popup. The first
 * half may end early, without a built office or a pin, and the second still runs.
 */
#include "data/GameDataMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "engine/ui/TableView.h"
#include "platform/analytics/MStatistics.h"
#include "tourguides/hud/FBtn_TGDispatch.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/screens/Pop_TGroupList.h"
#include "tourguides/screens/Pop_TGroupTGDispatch.h"
#include "tutorials/GuideManager.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/TourGroupGuide.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/StackPopMgr.h"
#include "ui/screens/UITransitions.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/TourGroupPins.h"
#include "worldmap/scene/WorldMapScene.h"

// With fifteen routes signed, tour groups start to come by themselves. Plants one at the first office, has the player
// send it off from the map, then gives one free refresh of the desk and points at the grand tour it brought.
class Guide10 : public TourGroupGuide {
  COMPONENT(Guide10, TourGroupGuide)

 public:
  // For a save whose tutorials' record was lost. It comes as soon as the desk is open and enough routes are signed.
  static bool IsPlayedPast();

 private:
  static constexpr const char* kPlantedRarity = "TourGroupRarity_1001";
  static constexpr int64_t kRareLv = 3;
  // The comparison is strict: 14 signed routes keep the gate shut, and the fifteenth opens it.
  static constexpr size_t kSignedRoutes = 14;
  static constexpr float kSettleSeconds = 0.3f;

  void ListenForTrigger() override { TriggerOn<OnRouteStatusChangedArgs>(MEventType::OnRouteStatusChangedArgs); }
  bool IsGateOpen() const override;
  bool IsReady() const override { return static_cast<bool>(FBtn_TGDispatch::Instance()); }
  Routine IStart() override;
  Routine PlantAndSend();
};

REGISTER(Guide10)

const PlayedPast kGuide10PlayedPast(GuideGroupType::Guide10, &Guide10::IsPlayedPast);

// The same test as the gate, so after a lost record a save that would start this tutorial has it
// completed instead.
bool Guide10::IsPlayedPast() {
  return SystemUnlockHelper::CheckIsUnlock("FBtn_TGDispatch") &&
         GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}).size() > kSignedRoutes;
}

bool Guide10::IsGateOpen() const {
  return SystemUnlockHelper::CheckIsUnlock("FBtn_TGDispatch") &&
         GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}).size() > kSignedRoutes;
}

Routine Guide10::IStart() {
  GuideManager::SetMask(false);
  // The mask is down during this wait, so that the player can still close the popup that holds the
  // script up.
  co_await WaitUntil([] {
    const auto transitions = UITransitions::Instance();
    return (!transitions || !transitions->IsPlay) && !UIMgr::Instance()->HaveAnyPop();
  });
  GuideManager::SetMask(true);
  co_await IShowCharacterIfNeed("cguide_10001");
  co_await PlantAndSend();
  co_await WaitSeconds(kSettleSeconds);

  const Ref<Pop_TGroupList> list = Pop_TGroupList::Open();
  co_await IShowCharacterIfNeed("cguide_10003");
  // The refresh is free only between this call and its counterpart after the tap, where the list
  // may be gone and is tested first.
  list->GuideSetFree(true);
  co_await IWaitUntilClickButton(list->m_UIBtn_Refresh);
  if (list) list->GuideSetFree(false);
  co_await IShowCharacterIfNeed("cguide_10004");
  // With no cell above kRareLv on the desk the tap is skipped and the script goes on.
  if (const Ref<Sol_TGroupCell> rare = FirstCellAbove(kRareLv)) co_await IWaitUntilClickButton(rare->m_UIBtn_Dispatch);
  MStatistics::OnTutorial("GuideReportID_50");
  co_await WaitSeconds(kSettleSeconds);
  co_await IShowCharacterIfNeed("cguide_10005");
  co_await NextFrame();
}

Routine Guide10::PlantAndSend() {
  // IStart waited for the popups to go, but the dialogue since then took time, so the screen is
  // cleared again.
  if (UIMgr::Instance()->HaveAnyPop()) {
    PopMgr::Instance()->CloseAll();
    if (const auto stacked = StackPopMgr::Instance()) stacked->CloseAll();
  }
  const auto missions = GameDataMgr::_TGroupDispatchUserData();
  missions->GuideClearData();
  const auto built = GameDataMgr::_RouteUserData()->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded);
  if (built.empty()) co_return;
  // The planted mission and the pin looked up below share this office, so the tap lands on the
  // mission just made.
  const std::string storeId = built.front()->taStoreId();
  missions->GenTGroupMissionQuality(kPlantedRarity, storeId);

  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  const Ref<TAStorePoint> pin = map ? map->FindTAStorePointByTAStoreCfgsItemId(storeId) : nullptr;
  // On this return the mission stays planted but no guide is sent, and IStart goes on to the list.
  if (!pin || !pin->tgDispatchTip) co_return;
  pin->SwitchFocusOwn(false);
  co_await NextFrame();
  co_await IWaitUntilClickButton(pin->tgDispatchTip->selectable);
  co_await WaitSeconds(kSettleSeconds);
  co_await IShowCharacterIfNeed("cguide_10002");

  co_await SendFirstGuide();
}
