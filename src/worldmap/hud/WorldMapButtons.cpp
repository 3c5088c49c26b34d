/*
 * Runs the map, build and service buttons, and fills WorldMapService so that other features can
 * open the map and play its effects. The buttons poll: each starts routines when enabled, which
 * compare the player's data with the tables and switch dots or the whole button. The effects work
 * in stages, first moving the map to a pin, then placing the effect, then removing it after a
 * delay. Objects may vanish between stages, so each stage looks them up or tests them again, and a
 * stage that cannot go on closes the input mask.
 */
#include "worldmap/hud/WorldMapButtons.h"

#include "core/DelayCallAction.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "engine/templates/Template.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/hud/SystemUnlockSwitchForBtn.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/hud/Window_WordMap.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapService.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/Pop_TAStoreServiceInfo.h"

REGISTER(FBtn_Spot)
REGISTER(FBtn_Build)
REGISTER(FBtn_SpotService)

namespace {

constexpr float kCheckSeconds = 1;
constexpr float kServiceCheckSeconds = 1.6f;
constexpr const char* kServiceDot = "Service_Dot";

// Does nothing for a part that the template lacks.
void Show(const OptionalRef<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// After a won open-up game and its awards: the map turns to the spot's store and the sign effect (a template of the
// bundle "ui") plays over it. The input is held while it plays.
void PlaySignNewSpotEffect(const std::string& secondAreaId, const std::string& effectTemplate) {
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  const auto closeMask = [] {
    if (const auto mask = PopMgr::Instance()->Find<Pop_Mask>()) mask->Close();
  };
  if (!map) return;
  // With no pin there is nothing to focus, and no later step would release the input, so the mask
  // closes here.
  if (!map->FindTAStorePointBySecondAreaItemId(secondAreaId)) return closeMask();
  const Ref<Slot_ViewWordMap_Map> slot = map;
  map->FocusTargetTAStoreBySecondAreaID(
      secondAreaId,
      [slot, secondAreaId, effectTemplate, closeMask] {
        // Looked up again because the pin found before the move may have been replaced or removed
        // meanwhile.
        const auto pin = slot ? slot->FindTAStorePointBySecondAreaItemId(secondAreaId) : nullptr;
        const Ref<Node> effect = pin ? InstantiateFrom("ui", effectTemplate, pin->node()) : nullptr;
        if (!effect) return closeMask();
        effect->SetLocalPosition(Vector3(0, 1, 0));
        effect->SetActive(true);
        DelayCallAction::Instance()->DelayAction(2, [effect, closeMask] {
          // The effect may already have gone with its pin; the mask has to close either way.
          if (effect) Destroy(effect);
          closeMask();
        });
      },
      0.5f, false);
}

// The effects after an explore's result: a signed spot's, and a found service's with its words.
constexpr float kResultFocusSeconds = 0.5f;
constexpr float kResultEffectSeconds = 2;

// Does nothing when no mask is open, so each path that ends early may call it.
void CloseInputMask() {
  if (const auto mask = PopMgr::Instance()->Find<Pop_Mask>()) mask->Close();
}

// Shows the effect under the pin for a while. Without a pin or an effect there is nothing to show, and the mask that
// the focus left open goes at once.
Ref<Node> PlaceEffect(const Template& effect, const Ref<Node>& pin, Vector3 at) {
  if (!pin || !effect) return nullptr;
  const Ref<Node> shown = effect.Instantiate(pin);
  if (!shown) return nullptr;
  shown->SetLocalPosition(at);
  shown->SetActive(true);
  return shown;
}

// Goes from the route to its place and takes that place's FID as the area id, by which the map
// finds the pin. An unknown route or a closed map plays nothing.
void PlaySignedSpotEffect(const std::string& routeId, const Template& spotFx) {
  const Ref<Slot_ViewWordMap_Map> map =
      ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(routeId);
  if (!map || !place) return;
  const std::string areaId = place->FID;
  // A copy for the callback, which runs after this call has returned and must not depend on the
  // caller's reference.
  const Template effect = spotFx;
  map->FocusTargetTAStoreBySecondAreaID(
      areaId,
      [map, areaId, effect] {
        const auto pin = map ? map->FindTAStorePointBySecondAreaItemId(areaId) : nullptr;
        const Ref<Node> shown = PlaceEffect(effect, pin ? pin->node() : nullptr, Vector3(0, 1, 0));
        if (!shown) return CloseInputMask();
        DelayCallAction::Instance()->DelayAction(kResultEffectSeconds, [shown] {
          if (shown) Destroy(shown);
          CloseInputMask();
        });
      },
      kResultFocusSeconds, false);
}

// Moves to the service's pin, shows the effect there, and then travels on to the home store at the
// scale noted at the start.
void PlayFoundServiceEffect(const std::string& serviceId, const std::string& homeStoreId, const Template& serviceFx) {
  const Ref<Slot_ViewWordMap_Map> map =
      ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  if (!map) return;
  const Template effect = serviceFx;
  const std::string store = homeStoreId;
  // Read before the focus begins, since the focus may change it, and used for the last move.
  const Vector3 scale = map->preFocusScale();
  map->FocusService(
      serviceId,
      [map, serviceId, store, effect, scale] {
        const auto pin = map ? map->FindServiceById(serviceId) : nullptr;
        const Ref<Node> shown = PlaceEffect(effect, pin ? pin->node() : nullptr, Vector3(0, 0.5f, 0));
        if (!shown) return CloseInputMask();
        // The words are optional: an effect without this component still plays.
        if (const auto words = shown->GetComponent<FXSignOrUpLvService>()) words->Init(serviceId);
        DelayCallAction::Instance()->DelayAction(kResultEffectSeconds, [shown, map, store, scale] {
          if (shown) Destroy(shown);
          const auto home = map ? map->FindTAStorePointByTAStoreCfgsItemId(store) : nullptr;
          // Without a home store there is no last move, so the input is released here.
          if (!home) return CloseInputMask();
          map->FocusToTargetPoint(home->node()->Position(), scale, {}, kResultFocusSeconds, false, true);
        });
      },
      kResultFocusSeconds, false);
}

// The other features open the map through its service.
const bool kWorldMapServiceFilled = (
    WorldMapService::isUnlock = [] { return FBtn_Spot::IsUnlock(); },
    WorldMapService::openAndFocus = [] { View_WordMap::OpenAndFocus(); },
    WorldMapService::show = &FBtn_Spot::ClickInvoke,
    WorldMapService::isOpen = [] { return static_cast<bool>(ViewMgr::Instance()->Find<View_WordMap>()); },
    WorldMapService::openWindow = [] { Window_WordMap::Open(); },
    WorldMapService::closeWindow =
        [] {
          if (const auto map = WindowMgr::Instance()->Find<Window_WordMap>()) map->Close();
        },
    WorldMapService::playSignNewSpotEffect = &PlaySignNewSpotEffect,
    WorldMapService::playSignedSpotEffect = &PlaySignedSpotEffect,
    WorldMapService::playFoundServiceEffect = &PlayFoundServiceEffect, true);

}  // namespace

// World map

bool FBtn_Spot::IsUnlock() { return SystemUnlockHelper::CheckIsUnlock("FBtn_Spot", true); }

// Does not check the unlock itself. The button does so before calling; callers through
// WorldMapService have isUnlock for it.
void FBtn_Spot::ClickInvoke() {
  if (const auto view = ViewMgr::Instance()->Open<View_WordMap>(View_WordMap::kBundle)) view->sceneNode->Focus();
}

void FBtn_Spot::OnClickButton() {
  if (!IsUnlock()) return;
  ClickInvoke();
  Tutorials::HideHandTipClick();
}

// The red dot and the "can explore" mark have separate routines, because they depend on different
// conditions.
void FBtn_Spot::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("ICheck", LightWhenUnlocked(node(), m_RedDot, m_RedDot_new));
  StartRoutine("ICheckCanExplore", ICheckCanExplore());
}

void FBtn_Spot::OnDisabled() {
  Base::OnDisabled();
  StopRoutine("ICheck");
}

Routine FBtn_Spot::ICheckCanExplore() {
  while (true) {
    // The lock is tested first, so the amounts are read only once the map is open to the player.
    // 120 held of 120 shows the mark, 119 does not.
    const bool full = SystemUnlockHelper::CheckIsUnlock("FBtn_Spot") &&
                      Bag::ExplorePower()->Count() >= GameDataMgr::_RouteUserData()->GetCurExplorePowerActualLimit();
    Show(m_CanExplore, full);
    co_await WaitSeconds(kCheckSeconds);
  }
}

// Build

void FBtn_Build::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("ICheck", ICheck());
}

// Show and Hide last only until the next round of ICheck, about a second at most while it runs,
// which sets the state anew from Check.
void FBtn_Build::Show() { SetShown(true); }
void FBtn_Build::Hide() { SetShown(false); }

// The button itself stays active, so that it goes on looking for a store to build.
void FBtn_Build::SetShown(bool shown) {
  // Only the anchor is switched. Switching off the node itself would also end the routine that has
  // to bring the button back.
  m_Anchor->SetActive(shown);
  LayoutHints hints = node()->Hints();
  // A hidden button is left out of the layout, so that it leaves no gap among its neighbours.
  hints.ignore = !shown;
  node()->SetHints(hints);
}

// Opens the map first when it is not open, so that the pins exist.
Ref<TAStorePoint> FBtn_Build::Check() {
  if (!ViewMgr::Instance()->Find<View_WordMap>()) View_WordMap::OpenAndFocus();
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  if (!map) return nullptr;
  for (const auto& [areaId, pin] : map->taStorePointD()) {
    // The first buildable pin in the map's own order wins. Entries without a pin are skipped, and
    // the result is fetched through its store's ID.
    if (pin && pin->CanBuild()) return map->FindTAStorePointByTAStoreCfgsItemId(pin->taStoreCfg()->ID);
  }
  return nullptr;
}

Routine FBtn_Build::ICheck() {
  while (true) {
    // Null hides the button and a pin shows it, so it is visible only while some store can be
    // built.
    SetShown(static_cast<bool>(Check()));
    co_await WaitSeconds(kCheckSeconds);
  }
}

void FBtn_Build::OnClickButton() {
  if (!m_Anchor->ActiveInHierarchy()) return;
  // Asked again at the tap, because the store found in the last round may have been built since.
  if (const Ref<TAStorePoint> pin = Check()) pin->OnSelectUp();
}

// Services

bool FBtn_SpotService::IsUnlock(bool showMessage) {
  return SystemUnlockHelper::CheckIsUnlock("FBtn_SpotService", showMessage);
}

void FBtn_SpotService::OnEnabled() {
  Base::OnEnabled();
  // Starts dark, because ICheck leaves the dot alone while the feature is locked.
  Show(redDot, false);
  StartRoutine("ICheck", ICheck());
}

void FBtn_SpotService::OnDisabled() {
  Base::OnDisabled();
  StopRoutine("ICheck");
}

Routine FBtn_SpotService::ICheck() {
  while (true) {
    if (IsUnlock(false)) {
      const auto route = GameDataMgr::_RouteUserData();
      const auto level = GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(GameDataMgr::_TALvUserData()->lv());
      // A level without a table row counts as capped. With a limit of 20, a total of 20 is capped
      // and 19 is not.
      const bool capped = !level || route->GetTotalSpotServiceLv() >= level->ServiceLimit;
      // The price is asked for only below the cap. Holding exactly the price is enough: 5
      // contracts at a price of 5 light the dot.
      const bool canBuy = !capped && Bag::Contract()->Count() >= route->GetCurGetServicePrice();
      Show(redDot, canBuy);
      const bool lit = ReddotMgr::Instance()->GetKeyState(kServiceDot);
      // Marks only a change, so that the shared red dot state is not written again in every round.
      if (canBuy != lit) ReddotMgr::Instance()->MarkReddot(kServiceDot, canBuy);
    }
    // The wait lies outside the unlock test, so a locked feature is polled too and lights up soon
    // after it opens.
    co_await WaitSeconds(kServiceCheckSeconds);
  }
}

void FBtn_SpotService::OnClickButton() {
  if (!IsUnlock(true)) return;
  std::string lastBuilt;
  for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) {
    // Later matches overwrite earlier ones, so the last built store in table order wins, whatever
    // the order of building: with the first and third of four built, it is the third.
    if (GameDataMgr::_RouteUserData()->CheckTAStoreIsBuild(store->ID)) lastBuilt = store->ID;
  }
  const auto services = Pop_TAStoreServiceInfo::Open();
  // With no store built yet, the window opens where it opens by default.
  if (services && !lastBuilt.empty()) services->JumpToTAStore(lastBuilt);
}
