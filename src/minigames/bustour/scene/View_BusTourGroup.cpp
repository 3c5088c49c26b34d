/*
 * Stages the bus ride as slots under one view: riders, station building and three scenery layers,
 * filled from the trip under way. Each Entry method stores a theme id, puts the needed pieces in
 * place and then plays an animator state; that state's events come back to the view, which hands
 * them on to the slots or the trip window. OpenRide opens the view and focuses its scene node, and
 * that focus opens the window; losing the focus closes both. Trip data is fetched anew on each use
 * and may be null, so the code tests it before reading.
 */
#include "minigames/bustour/scene/View_BusTourGroup.h"

#include "characters/CharacterBoneNode.h"
#include "characters/CharacterSkin.h"
#include "characters/bubbles/Cus_Bubbles.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/RoleCfgs.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/model/BusTourService.h"
#include "minigames/bustour/model/BusTourTuning.h"
#include "minigames/bustour/model/TGShopCfgs.h"
#include "minigames/bustour/model/TGThemeCfg.h"
#include "minigames/bustour/screens/BusTourCells.h"
#include "minigames/bustour/screens/Pop_BusTGroupResult.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "tourguides/model/TGCfgs.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/hud/CollectFx.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/BusTourGroupSpotStation.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/FlyToUINeedCloneChildItem.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(Slot_ViewBusTourGroup)
REGISTER(Slot_ViewBusTourGroupThemeMask)
REGISTER(Slot_ViewBusTourGroupCharacter)
REGISTER(Slot_ViewBusTourGroupStation)
REGISTER(Slot_ViewBusTourGroupTheme)
REGISTER(BusTourGroupSceneMove)
REGISTER(BusTourGroupStartStation)
REGISTER(BusTourGroupEndStation)
REGISTER(View_BusTourGroup)
REGISTER(SceneNode_BusTourGroup)

namespace {

// Runs during static initialisation: the comma expression sets the hook and yields true only so
// that there is a variable to initialise. The model can then open the ride without including this
// view.
const bool kRideHooked = (
    BusTourService::openRide = [] { View_BusTourGroup::OpenRide(); }, true);

using StationType = EInBusTourGroupStationType;
constexpr char kBundle[] = "view_bustourgroup";
constexpr float kRiderTick = 0.1f;
constexpr float kDebrisRise = 1.5f;
constexpr float kVeilSeconds = 0.8f;

// Null when no trip is under way; callers check before use.
Shared<CurInBusTourGroupDataArgs> Trip() { return GameDataMgr::_BusTourGroupUserData()->curInBusTourGroupData(); }

// A spot finds its theme through the place on its route, a service through its own config. Any
// other station type or a missing config gives an empty id, which View_BusTourGroup::ChangeTheme
// takes as "keep the present scenery".
std::string ThemeOf(const InBusTourGroupStationDataArgs& station) {
  if (station.stationType() == StationType::Spot) {
    const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(station.routeID());
    return place ? place->ThemeID : "";
  }
  if (station.stationType() == StationType::Service) {
    const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(station.serviceID());
    return service ? service->ThemeID : "";
  }
  return "";
}

// A percent roll, as the chats and skills make them.
bool Roll(int64_t percent) { return Random::Range(0, 100) < percent; }

}  // namespace

// --- riders

void Slot_ViewBusTourGroupCharacter::OnEnabled() {
  Base::OnEnabled();
  m_RemainEnergyConvert->SetActive(false);
  // Started before any rider exists; the loop passes over an empty list until LoadCharacter fills
  // it.
  StartRoutine("IKeepWalking", IKeepWalking());
}

void Slot_ViewBusTourGroupCharacter::LoadCharacter() {
  // Every Entry method calls this, so riders already made are kept. The test for no places also
  // protects the size() - 1 below, which would wrap round to a huge number.
  if (!m_CharacterBoneNodeL.empty() || m_CharacterContentL.empty()) return;
  if (const Sprite bus = Window_BusTourGroup::BusIcon()) m_KVImg_Bus->sprite = bus;
  const auto trip = Trip();
  const auto guide = trip ? GameDataMgr::TGCfgs()->GetConfig(trip->tgCfgID()) : nullptr;
  // The guide's role goes in first, so customers are compared with the guide too, and
  // roles.front() stays the guide's. It is an empty string when there is no trip or no guide
  // config.
  std::vector<std::string> roles{guide ? guide->RoleID : ""};
  std::vector<std::string> customers;
  const auto roleCfgs = GameDataMgr::RoleCfgs();
  for (const auto& customer : GameDataMgr::CustomerCfgs()->GetAllMeetComeCondCus()) {
    // Checked against the guide and every customer accepted so far: of several that match, the
    // first in the list wins.
    const bool lookAlike = std::ranges::any_of(
        roles, [&](const std::string& role) { return roleCfgs->CheckRoleConsumeIsSame(role, customer->RoleID); });
    if (lookAlike) continue;
    roles.push_back(customer->RoleID);
    customers.push_back(customer->RoleID);
  }
  // The first place belongs to the guide, so five places need four customers.
  const size_t needed = m_CharacterContentL.size() - 1;
  std::vector<std::string> riders;
  if (customers.size() < needed) {
    // With no customer unlike the guide the places stay empty.
    std::vector<std::string> shuffled = _GetRandElement(customers, static_cast<int>(customers.size()));
    // Too few customers are repeated in turn: with three of them and five places to fill, the
    // indices run 0, 1, 2, 0, 1.
    for (size_t i = 0; i < needed && !shuffled.empty(); ++i) riders.push_back(shuffled[i % shuffled.size()]);
  } else {
    riders = _GetRandElement(customers, static_cast<int>(needed));
  }
  // From here index i in riders matches index i in m_CharacterContentL, with the guide at 0.
  riders.insert(riders.begin(), roles.front());
  for (size_t i = 0; i < riders.size() && i < m_CharacterContentL.size(); ++i) {
    const auto role = roleCfgs->GetConfig(riders[i]);
    // An unknown role, or a prefab that can't be made, leaves its place empty and the rest still
    // load.
    if (!role) continue;
    const auto rider = InstantiateWith<CharacterBoneNode>(ABNames::character, role->PrefabRes, m_CharacterContentL[i]);
    if (!rider) continue;
    rider->node()->SetName(MString::Format("{0}_{1}", role->PrefabRes, i));
    rider->characterSkin()->ChangeSkin(role->CostumeIDs);
    rider->bodyAnima()->SetFloat("moveSpeed", 1);
    if (i == 0 && rider->bodyAnima()->HasState("Animation_GuideWalk")) rider->bodyAnima()->Play("Animation_GuideWalk");
    m_CharacterBoneNodeL.push_back(rider);
  }
}

// Puts the walk back every tenth of a second, so a rider whose animation was changed elsewhere
// soon walks again. It has no end of its own. Riders hidden in the hierarchy are skipped.
Routine Slot_ViewBusTourGroupCharacter::IKeepWalking() {
  while (true) {
    for (size_t i = 0; i < m_CharacterBoneNodeL.size(); ++i) {
      const auto& rider = m_CharacterBoneNodeL[i];
      if (!rider || !rider->node()->ActiveInHierarchy()) continue;
      const Ref<Animator> body = rider->bodyAnima();
      // Plays the guide's walk only when it isn't already running; calling Play on every pass
      // would keep restarting it. A guide already in that state, or without it, takes the other
      // branch like a customer.
      if (i == 0 && body->HasState("Animation_GuideWalk") && !body->IsInState("Animation_GuideWalk")) {
        body->Play("Animation_GuideWalk");
      } else {
        body->SetFloat("moveSpeed", 1);
      }
    }
    co_await WaitSeconds(kRiderTick);
  }
}

// Sets the playback rate of the whole animator, apart from the "moveSpeed" parameter that
// IKeepWalking keeps at 1.
void Slot_ViewBusTourGroupCharacter::ChangeRoleAnimSpeed(float speed) {
  for (const auto& rider : m_CharacterBoneNodeL) {
    if (rider) rider->bodyAnima()->speed = speed;
  }
}

void Slot_ViewBusTourGroupCharacter::Chat(const Ref<Cus_Bubbles>& bubble, const std::vector<std::string>& pool,
                                          std::optional<int64_t> percent, bool needsIdle) {
  // The tests run from pool to bubble to roll, so a busy bubble uses up no roll. With a chance of
  // 30 a roll of 29 speaks and 30 stays silent; with no chance given the roll is skipped.
  if (pool.empty()) return;
  if (needsIdle && bubble->curBubbleType() != ECus_BubblesType::NoBubble) return;
  if (percent && !Roll(*percent)) return;
  bubble->ShowNormalChatBubble(_ToLanguage(_GetRandElement(pool)),
                               ToFloat(Tuning<BusTourTuning>()->BusTGroupCusChatBubbleDur));
}

// Lines come from the station passed last, with separate pools for guide and customers. No trip,
// no station passed yet, another station type or a missing config all give an empty pool, on which
// Chat shows nothing.
std::vector<std::string> Slot_ViewBusTourGroupCharacter::OutStationPool(bool forGuide) const {
  const auto trip = Trip();
  const auto station = trip ? trip->GetLastPassStationData() : nullptr;
  if (!station) return {};
  if (station->stationType() == StationType::Spot) {
    const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(station->routeID());
    if (place) return forGuide ? place->BusTGroupTGOutStationChatPools : place->BusTGroupCusOutStationChatPools;
  } else if (station->stationType() == StationType::Service) {
    const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(station->serviceID());
    if (service) return forGuide ? service->BusTGroupTGOutStationChatPools : service->BusTGroupCusOutStationChatPools;
  }
  return {};
}

// Leaving chats have to pass a roll and wait for an idle bubble, so they don't cut off a line
// still showing.
void Slot_ViewBusTourGroupCharacter::ShowCusOutStationChat() {
  Chat(m_CusBubble, OutStationPool(false), Tuning<BusTourTuning>()->BusTGroupOutStationCusChatPCT, true);
}
void Slot_ViewBusTourGroupCharacter::ShowTGOutStationChat() {
  Chat(m_TGBubble, OutStationPool(true), Tuning<BusTourTuning>()->BusTGroupOutStationTGChatPCT, true);
}
void Slot_ViewBusTourGroupCharacter::ShowCusInStationChat() {
  // Arrival lines come from one shared pool, not from the station's own, and are shown without a
  // roll even over a bubble in use. The passed station is needed only as proof that there is one.
  if (Trip() && Trip()->GetLastPassStationData()) {
    Chat(m_CusBubble, Tuning<BusTourTuning>()->BusTGroupInStationCusChatPools, std::nullopt, false);
  }
}
void Slot_ViewBusTourGroupCharacter::ShowTGInStationChat() {
  if (Trip() && Trip()->GetLastPassStationData()) {
    Chat(m_TGBubble, Tuning<BusTourTuning>()->BusTGroupInStationTGChatPools, std::nullopt, false);
  }
}
void Slot_ViewBusTourGroupCharacter::ShowCusElimateChat() {
  Chat(m_CusBubble, Tuning<BusTourTuning>()->BusTGroupElimateCusChatPools,
       Tuning<BusTourTuning>()->BusTGroupElimateCusChatPCT, true);
}
void Slot_ViewBusTourGroupCharacter::ShowTGElimateChat() {
  Chat(m_TGBubble, Tuning<BusTourTuning>()->BusTGroupElimateTGChatPools,
       Tuning<BusTourTuning>()->BusTGroupElimateTGChatPCT, true);
}

void Slot_ViewBusTourGroupCharacter::ShowRemainEnergyConvertAnim() {
  const auto trip = Trip();
  // With no power left the node stays inactive, and HideRemainEnergyConvertAnim reads that as
  // nothing to convert.
  if (!trip || trip->power() <= 0) return;
  m_Txt_RemainEnergy->SetText(std::to_string(trip->power()));
  m_RemainEnergyConvert->SetActive(true);
}

// Ends the display and turns the power into good rate. An active node means
// ShowRemainEnergyConvertAnim found power; the conversion then waits for the icon to land, or
// happens at once when no flight could be made.
void Slot_ViewBusTourGroupCharacter::HideRemainEnergyConvertAnim() {
  const Ref<Window_BusTourGroup> window = Window_BusTourGroup::Find();
  if (m_RemainEnergyConvert->ActiveSelf() && window) {
    Ref<FlyToUINeedCloneChildItem> flying;
    // The call fills in flying, which the callback below captures by value, so the callback must
    // be created after it. The start position is also read here, before the node is hidden.
    const Sequence flight =
        CollectFx::FlyGoodRateToUI(0, window->m_Tran_FxContent, window->m_KVTxt_GoodRate->node()->Position(),
                                   m_RemainEnergyConvert->Position(), flying, "ResourceCollect_Animation");
    if (flight) {
      // Marks the power as in flight before the callback is attached, so the window knows that the
      // conversion is still to come.
      window->SetPowerFlying(true);
      flight.OnComplete(Keep(window, [window, flying] {
        if (flying) Destroy(flying->node());
        if (window) window->TryConvertPowerToGoodRate();
      }));
    } else {
      window->TryConvertPowerToGoodRate();
    }
  }
  m_RemainEnergyConvert->SetActive(false);
}

// Hands over the bonus debris for starting a trip and shows it flying to its award cell. Nothing
// happens when the bonus is below 1 or the trip has already had its start award.
void Slot_ViewBusTourGroupCharacter::TryGetStartTGDebris() {
  const auto trip = Trip();
  const int64_t debris = GameDataMgr::_AffectUserData()->addBusTGroupStartTGDebris();
  const Ref<Window_BusTourGroup> window = Window_BusTourGroup::Find();
  if (!trip || debris < 1 || trip->isGetStartAward() || !window) return;
  // Asked for before the cell is looked up: a missing store, cell or flight then costs only the
  // effect.
  window->TryGetStartTGDebris();
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(trip->taStoreCfgID());
  // Without a store the iterator is end(), so the check below covers both cases, and store can be
  // dereferenced after it.
  const auto cell = store ? window->awardCellDic().find(store->BusTGroupAwardGoodsId) : window->awardCellDic().end();
  if (cell == window->awardCellDic().end() || !cell->second) return;
  Ref<FlyToUINeedCloneChildItem> flying;
  const Sequence flight = CollectFx::FlyCollectFx(
      debris, window->m_Tran_FxContent, cell->second->amountNode()->Position(),
      m_RemainEnergyConvert->Position() + Vector3(0, kDebrisRise, 0), store->BusTGroupAwardGoodsId,
      "TGDebrisCollect_FX_Variant", flying, "ResourceCollect_Animation");
  if (flight)
    flight.OnComplete(Keep(this, [flying] {
      if (flying) Destroy(flying->node());
    }));
}

// --- stations

Ref<Node> Slot_ViewBusTourGroupStation::Replace(const std::string& templateName) {
  // The new building is made before the old one is destroyed, so a template that fails to load
  // leaves the old building standing.
  const Ref<Node> made = InstantiateFrom(kBundle, templateName, m_StationContent);
  if (!made) return nullptr;
  if (m_StationIns) Destroy(m_StationIns.Get());
  m_StationIns = made;
  made->SetLocalPosition(Vector2(0, 0));
  return made;
}

void Slot_ViewBusTourGroupStation::LoadStartStation() {
  if (const auto row = GameDataMgr::TGShopCfgs()->FirstStation("Start")) Replace(row->PrefabRes);
}

void Slot_ViewBusTourGroupStation::LoadEndStation() {
  if (const auto row = GameDataMgr::TGShopCfgs()->FirstStation("End")) Replace(row->PrefabRes);
}

void Slot_ViewBusTourGroupStation::LoadSpotStation(const std::string& routeId) {
  const auto row = GameDataMgr::TGShopCfgs()->FirstStation("Spot");
  if (!row) return;
  const Ref<Node> building = Replace(row->PrefabRes);
  const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(routeId);
  // Replace may return null, hence the guard. The building appears even when the route has no
  // place; it just isn't given one.
  const auto spot = building ? building->GetComponentInChildren<BusTourGroupSpotStation>() : nullptr;
  if (spot && place) spot->Init(place->ID);
}

void Slot_ViewBusTourGroupStation::LoadServiceStation(const std::string& serviceId) {
  const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(serviceId);
  if (!service) return;
  // The building is picked by the service's type, so services of one type share the same building.
  if (const auto row = GameDataMgr::TGShopCfgs()->FirstServiceStation(service->Type)) Replace(row->PrefabRes);
}

// Only service and spot stations change the building; for another type, or a null station, the
// present one stays.
void Slot_ViewBusTourGroupStation::LoadStation(const Shared<InBusTourGroupStationDataArgs>& station) {
  if (!station) return;
  if (station->stationType() == StationType::Service) LoadServiceStation(station->serviceID());
  if (station->stationType() == StationType::Spot) LoadSpotStation(station->routeID());
}

namespace {
std::string PlaceIconOf(const std::string& placeId) {
  const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByPlaceId(placeId);
  return place ? place->PlaceIcon : "";
}
// Set during static initialisation like kRideHooked, so the spot building can get a place's icon
// without knowing the config tables. An unknown place gives an empty name.
const bool kPlaceIconFilled = (BusTourGroupSpotStation::placeIconOf = &PlaceIconOf, true);
}  // namespace

void BusTourGroupStartStation::OnEnabled() {
  Base::OnEnabled();
  // The end station inherits this too. Without a bus sprite the icon keeps the one it came with.
  if (const Sprite bus = Window_BusTourGroup::BusIcon()) m_SpotIcon->sprite = bus;
}

// --- scenery

void Slot_ViewBusTourGroupTheme::Init() {
  if (const auto camera = Camera::Main()) m_BusTourGroupSceneMove->SetTargetCamera(camera->node());
}

// Each layer takes its own template from the theme. The result is true only when earlier scenery
// was replaced, so the first fill returns false and the caller shows no veil for it.
bool Slot_ViewBusTourGroupTheme::ChangeTheme(const std::string& themeId) {
  const auto theme = GameDataMgr::TGThemeCfg()->GetConfig(themeId);
  if (!theme) return false;
  std::string templateName;
  if (m_SlotType == ESlotViewBusTourGroup::Far) templateName = theme->FarRes;
  if (m_SlotType == ESlotViewBusTourGroup::Middel) templateName = theme->MiddleRes;
  if (m_SlotType == ESlotViewBusTourGroup::Clear) templateName = theme->ClearRes;
  // Templates are compared, not theme ids: two themes that share a far picture leave the far layer
  // untouched, its scrolling included.
  if (templateName.empty() || templateName == m_ShownTemplate) return false;
  // Loaded before the old copies are destroyed, so a failed load keeps the scenery that is there.
  const Template layer = AssetBundleMgr::Instance()->LoadAsset<Template>(kBundle, templateName);
  if (!layer) return false;
  for (const auto& copy : m_ThemeInsTranL) {
    if (copy) Destroy(copy);
  }
  m_ThemeInsTranL.clear();
  for (int i = 0; i < 2; ++i) {
    const Ref<Node> copy = layer.Instantiate(node());
    copy->SetActive(true);
    m_ThemeInsTranL.push_back(copy);
  }
  // Must be read before m_ShownTemplate is overwritten on the next line.
  const bool first = m_ShownTemplate.empty();
  m_ShownTemplate = templateName;
  // The scroller needs the new list at once, as the nodes it was given before have just been
  // destroyed.
  m_BusTourGroupSceneMove->SetMoveTranL(m_ThemeInsTranL);
  return !first;
}

// --- the view

Ref<View_BusTourGroup> View_BusTourGroup::OpenRide() {
  if (!Trip()) return nullptr;
  const auto view = ViewMgr::Instance()->Open<View_BusTourGroup>("view_bustourgroup");
  // Focus leads to SceneNode_BusTourGroup::OnFocus, which opens the trip window.
  if (view && view->sceneNode) view->sceneNode->Focus();
  return view;
}

void View_BusTourGroup::OnOpen() {
  // Both the flag and the animator's bool are cleared, so an arrival from an earlier ride doesn't
  // carry over.
  m_Arrived = false;
  m_Anim->SetBool("ArriveEnd", false);
  for (const auto& slot : m_AllSlots) {
    // The back reference is set before Init, so a slot can already use its view there.
    if (const auto ours = slot.As<Slot_ViewBusTourGroup>()) ours->m_ViewBusTourGroup = Ref<View_BusTourGroup>(this);
    slot->Init();
  }
}

void View_BusTourGroup::PlayState(const std::string& state) {
  if (m_Anim->HasState(state)) m_Anim->Play(state, 0);
}

// Looks only at spots and services, in trip order. For a list of start, spot A, service B and end,
// the first theme is A's and the last is B's. With no such stop the id is empty.
std::string View_BusTourGroup::FirstOrLastTheme(bool last) const {
  const auto trip = Trip();
  if (!trip) return "";
  std::vector<Station> stops;
  for (const auto& station : trip->inBusTourGroupStationDataL()) {
    if (station->stationType() == StationType::Spot || station->stationType() == StationType::Service) {
      stops.push_back(station);
    }
  }
  if (stops.empty()) return "";
  return ThemeOf(*(last ? stops.back() : stops.front()));
}

void View_BusTourGroup::ChangeTheme() {
  if (m_ThemeId.empty()) return;
  bool swapped = false;
  for (const auto kind : {ESlotViewBusTourGroup::Far, ESlotViewBusTourGroup::Middel, ESlotViewBusTourGroup::Clear}) {
    // The |= calls ChangeTheme on every layer, where a short-circuiting || would stop after the
    // first one that swapped.
    if (const auto slot = Slot<Slot_ViewBusTourGroupTheme>(kind)) swapped |= slot->ChangeTheme(m_ThemeId);
  }
  // New scenery comes in behind a haze of sky, not all at once.
  const Ref<Node> found = node()->FindDescendant("ThemeVeil");
  const Ref<SpriteRenderer> veil = found ? found->GetComponent<SpriteRenderer>() : nullptr;
  if (!swapped || !veil) return;
  // Ends a fade still running from an earlier change; otherwise two tweens would write the same
  // alpha. It finds the fade by the target set below.
  Tween::KillAll(veil->node());
  // The veil starts opaque, which covers the swap just made, and clears over 0.8 seconds.
  Tween::Number(1, 0, kVeilSeconds, Bind(veil, [veil](float alpha) { veil->color = veil->color.WithAlpha(alpha); }))
      .SetEase(Ease::InSine)
      .SetTarget(veil->node());
}

void View_BusTourGroup::LoadCharacter() {
  if (const auto riders = Slot<Slot_ViewBusTourGroupCharacter>(ESlotViewBusTourGroup::Character)) {
    riders->LoadCharacter();
  }
}

void View_BusTourGroup::EntryStartGo() {
  // Before the first stop is reached, the road already shows that stop's theme.
  SetThemeID(FirstOrLastTheme(false));
  ChangeTheme();
  LoadCharacter();
  if (const auto station = Slot<Slot_ViewBusTourGroupStation>(ESlotViewBusTourGroup::Station)) {
    station->LoadStartStation();
  }
  PlayState("View_BusTourGroup_StartGo");
}

void View_BusTourGroup::EntryCharacterWalk(const std::string& themeId) {
  SetThemeID(themeId);
  ChangeTheme();
  LoadCharacter();
  PlayState("View_BusTourGroup_CharacterWalk");
}

void View_BusTourGroup::EntryEnterStation(const std::string& themeId, const Station& station,
                                          bool isImmediatelyChangeTheme) {
  SetThemeID(themeId);
  // Without the immediate change only the id is stored, and the old scenery stays until the next
  // ChangeTheme call picks it up.
  if (isImmediatelyChangeTheme) ChangeTheme();
  LoadCharacter();
  if (const auto slot = Slot<Slot_ViewBusTourGroupStation>(ESlotViewBusTourGroup::Station)) slot->LoadStation(station);
  PlayState("View_BusTourGroup_EnterStation");
}

void View_BusTourGroup::EntryOutStation(const std::string& themeId, const Station& station) {
  SetThemeID(themeId);
  ChangeTheme();
  LoadCharacter();
  // Loads the station again, so the building is right even when this entry is the first one played
  // on a newly opened view.
  if (const auto slot = Slot<Slot_ViewBusTourGroupStation>(ESlotViewBusTourGroup::Station)) slot->LoadStation(station);
  PlayState("View_BusTourGroup_OutStation");
}

void View_BusTourGroup::EntryArriveEnd(bool isImmediate) {
  // An immediate arrival may have no earlier entry behind it, so it sets up scenery and riders
  // itself and jumps to the end state. Otherwise only the bool is set, and the animator moves on
  // from what it is playing.
  if (isImmediate) {
    SetThemeID(FirstOrLastTheme(true));
    ChangeTheme();
    LoadCharacter();
  }
  m_Anim->SetBool("ArriveEnd", true);
  if (isImmediate) PlayState("View_BusTourGroup_EnterEnd");
}

// Sets the same base speed on all three layers, so they slow down and stop together.
void View_BusTourGroup::OnSceneMove(float moveSpeed) {
  for (const auto kind : {ESlotViewBusTourGroup::Far, ESlotViewBusTourGroup::Middel, ESlotViewBusTourGroup::Clear}) {
    if (const auto slot = Slot<Slot_ViewBusTourGroupTheme>(kind))
      slot->m_BusTourGroupSceneMove->ChangeBaseMoveSpeed(moveSpeed);
  }
}

void View_BusTourGroup::OnArriveEndAnimStart(float moveSpeed) {
  if (const auto station = Slot<Slot_ViewBusTourGroupStation>(ESlotViewBusTourGroup::Station)) {
    // The end building replaces the last station as the arrival animation starts.
    station->LoadEndStation();
  }
  OnSceneMove(moveSpeed);
}

void View_BusTourGroup::OnArriveEndAnimEnd() {
  // Set before the window is called, so arrived() is already true while it decides on the result.
  m_Arrived = true;
  if (const auto window = Window_BusTourGroup::Find()) window->TryOpenResult();
}

void View_BusTourGroup::ShowScreenFX() { UIMgr::Instance()->ShowScreenFX(screenFXAsset); }
void View_BusTourGroup::HideScreenFX() { UIMgr::Instance()->HideScreenFX(); }

void View_BusTourGroup::ChangeRoleAnimSpeed(float speed) {
  if (const auto riders = Slot<Slot_ViewBusTourGroupCharacter>(ESlotViewBusTourGroup::Character)) {
    riders->ChangeRoleAnimSpeed(speed);
  }
}

// Animation events arrive at the view, so each one needs a method here that passes it to the
// riders' method of the same name. A new event needs a line below, a declaration in the class and
// an entry in its METHODS list.
#define BUS_RIDERS_FORWARD(Method)                                                                                    \
  void View_BusTourGroup::Method() {                                                                                  \
    if (const auto riders = Slot<Slot_ViewBusTourGroupCharacter>(ESlotViewBusTourGroup::Character)) riders->Method(); \
  }
BUS_RIDERS_FORWARD(ShowRemainEnergyConvertAnim)
BUS_RIDERS_FORWARD(HideRemainEnergyConvertAnim)
BUS_RIDERS_FORWARD(ShowCusOutStationChat)
BUS_RIDERS_FORWARD(ShowTGOutStationChat)
BUS_RIDERS_FORWARD(ShowCusInStationChat)
BUS_RIDERS_FORWARD(ShowTGInStationChat)
BUS_RIDERS_FORWARD(TryGetStartTGDebris)
#undef BUS_RIDERS_FORWARD

// --- the scene node

void SceneNode_BusTourGroup::OnFocus() {
  Base::OnFocus();
  Window_BusTourGroup::Open();
  MAudioMgr::Instance()->PlayBGM("BGM_ExploreOpenUpGame");
}

void SceneNode_BusTourGroup::LoseFocust() {
  Base::LoseFocust();
  // The effect is shown through UIMgr, not by the view, so it has to be hidden here before the
  // view closes.
  if (const auto view = viewBase().As<View_BusTourGroup>()) view->HideScreenFX();
  if (Window_BusTourGroup::Find()) WindowMgr::Instance()->Close("Window_BusTourGroup");
  ViewMgr::Instance()->Close("View_BusTourGroup");
}
