#include "core/NotBuilt.h"
#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/HallEvents.h"
#include "minigames/explore/screens/Pop_ExploreTGSelect.h"
#include "platform/analytics/MStatistics.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/screens/Pop_TGDetails.h"
#include "tourguides/screens/Pop_TGMap.h"
#include "tutorials/GuideManager.h"
#include "tutorials/groups/FeatureGuide.h"
#include "tutorials/mask/GuideMask.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/UITransitions.h"
#include "ui/views/ViewMgr.h"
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

 private:
  static constexpr const char* kFirstStore = "TAStore_1001";
  static constexpr const char* kGuide = "TG2001";
  static constexpr const char* kSpotWord = "景点";
  static constexpr float kShortSeconds = 0.1f;
  static constexpr float kSettleSeconds = 0.3f;

  void ListenForTrigger() override { TriggerOn<OnEquipLvChangeArgs>(MEventType::OnViewEquipLvChangeArgs); }
  bool IsGateOpen() const override { return SystemUnlockHelper::CheckIsUnlock("FBtn_Spot"); }
  bool IsReady() const override { return static_cast<bool>(FBtn_Spot::Instance()); }
  Routine IStart() override;

  Routine IWaitTAStore_1001();
  Routine IWaitExploreTG();
  Routine IWaitExploleGame();
  Routine IWaitSelectTourGuide();

  static std::string LastSignedSpotName();
  static void MaskVisible(bool visible);
  static void MaskClear(bool clear);
};

REGISTER(Guide3)

void Guide3::MaskVisible(bool visible) {
  if (const auto mask = GuideManager::Instance()->_Mask()) mask->ToggleMaskVisible(visible);
}

void Guide3::MaskClear(bool clear) {
  if (const auto mask = GuideManager::Instance()->_Mask()) mask->ToggleMaskColor(clear);
}

// The spot of the route signed last; the plain word when there is none.
std::string Guide3::LastSignedSpotName() {
  const auto signedRoutes = GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign});
  if (signedRoutes.empty()) return _ToLanguage(kSpotWord);
  const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(signedRoutes.back()->routeId());
  const auto place = route ? GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(route->ID) : nullptr;
  return place ? _ToLanguage(place->NameID) : _ToLanguage(kSpotWord);
}

Routine Guide3::IStart() {
  const auto world = GameDataMgr::_RouteUserData();
  GameDataMgr::_InBagItemUserData()->ForceSetItemAmount(GoodsID::ID_ExplorePower,
                                                        world->GetCurExplorePowerActualLimit());
  PopMgr::Instance()->CloseAll();

  if (world->GetRouteDataByStatus({ERouteStatus::Sign}).size() <= 1) {
    const Ref<Node> power = FBtn_Explore::Instance() ? FBtn_Explore::Instance()->trans() : nullptr;
    SetHighlight(power, true);
    co_await IShowCharacterIfNeed("cguide_3001");
    SetHighlight(power, false);
    ShowGuideText("cguide_3001");
    co_await IWaitUntilClickButton(FBtn_Spot::Instance()->_Button);
    HideGuideText();
    co_await WaitSeconds(kShortSeconds);
    co_await IShowCharacterIfNeed("cguide_3002");
    co_await IWaitTAStore_1001();
    co_await IWaitExploreTG();
  }

  co_await WaitWhile([] { return UITransitions::Instance()->IsPlay; });
  co_await WaitUntil([] { return !UIMgr::Instance()->HaveAnyPop(); });
  MaskVisible(true);
  co_await IShowCharacterIfNeed("cguide_3011", {LastSignedSpotName()});
  ShowGuideText("cguide_3011");
  co_await WaitUntil([] { return static_cast<bool>(FBtn_TourGuide::Instance()); });
  co_await IWaitUntilClickButton(FBtn_TourGuide::Instance()->_Button);
  HideGuideText();
  co_await WaitSeconds(kSettleSeconds);
  co_await IWaitSelectTourGuide();
  co_await NextFrame();
}

Routine Guide3::IWaitTAStore_1001() {
  if (!GameDataMgr::_RouteUserData()->CheckTAStoreIsBuild(kFirstStore)) co_return;
  if (!ViewMgr::Instance()->Find<View_WordMap>()) View_WordMap::OpenAndFocus();
  co_await WaitUntil([] { return ScenesNavigation::IsFocused(EGameView::View_WordMap); });
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  co_await IWaitUntilClickButton(map->FindTAStorePointByTAStoreCfgsItemId(kFirstStore)->m_Selectable);
  co_await ExpectPopup<Pop_SpotMenue>();
  co_await IWaitUntilClickButton(PopMgr::Instance()->Find<Pop_SpotMenue>()->m_UIBtn_Explore);
  MStatistics::OnTutorial("GuideReportID_13");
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

Routine Guide3::IWaitExploleGame() {
  NotBuilt("Window_ExploreGame");
  co_return;
}

Routine Guide3::IWaitSelectTourGuide() {
  co_await ExpectPopup<Pop_TGMap>();
  const Ref<Pop_TGMap> collection = PopMgr::Instance()->Find<Pop_TGMap>();
  Ref<Sol_TGMapCell> cell;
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
  co_await IWaitUntilClickButton(PopMgr::Instance()->Find<Pop_TGDetails>()->m_PriceBtn_UpLv->m_Btn);
  MStatistics::OnTutorial("GuideReportID_21");
  co_await IShowCharacterIfNeed("cguide_3012");
}
