/*
 * Shows the race: two cars, a station place and three scenery layers, each a slot of the view.
 * What they show is read from the saved round under way at each call, while the open match window
 * tells whose turn it is. Progress becomes a position of -1, 0 or 1, which the cars turn into
 * animator states. Focusing the scene node opens the match window and starts the music; losing
 * focus closes window and view.
 */
#include "tourney/scene/View_Tourney.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/language/LanguageMgr.h"
#include "data/player/PlayerUserData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/SlotTypes.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/bustour/model/TGShopCfgs.h"
#include "minigames/bustour/model/TGThemeCfg.h"
#include "tourguides/model/TGCfgs.h"
#include "tourney/match/TourneyMatchRules.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/BusTourGroupSpotStation.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/AgencySign.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"

REGISTER(Slot_ViewTourney)
REGISTER(Slot_ViewTourneyCar)
REGISTER(Slot_ViewTourneySelfCar)
REGISTER(Slot_ViewTourneyEnemyCar)
REGISTER(Slot_ViewTourneyStation)
REGISTER(Slot_ViewTourneyTheme)
REGISTER(TourneySceneMove)
REGISTER(View_Tourney)
REGISTER(SceneNode_Tourney)

namespace {

constexpr char kViewTag[] = "Tourney";
// The race's own scenery.
constexpr char kBundle[] = "view_tourney";
// The venues' scenery and the stations' buildings, which the bus ride shares.
constexpr char kThemeBundle[] = "view_bustourgroup";

// None without a run or between its rounds, so callers check before use.
TourneyInRaceUserDataArgs::Round RaceCurRound() {
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  return run ? run->GetCurCompeteData() : nullptr;
}

Template LoadLayer(const char* bundle, const std::string& templateName) {
  return AssetBundleMgr::Instance()->LoadAsset<Template>(bundle, templateName);
}

// The match belongs to its window, so there is none before the window opens or after it closes.
Ref<TourneyProcedureCtrl> Match() {
  const auto window = WindowMgr::Instance()->Find<Window_Tourney>();
  return window ? window->procedureCtrl() : nullptr;
}

}  // namespace

// --- cars

namespace {

// The states that take a car from the centre to either side, and those that bring it back from
// there.
struct CarStates {
  const char* toLeft;
  const char* toRight;
  const char* leftBack;
  const char* rightBack;
};

const CarStates& StatesOf(const Slot_ViewTourneyCar& car) {
  static const CarStates self{"Tourney_SelfCar_Animation_TogetherToLeft", "Tourney_SelfCar_Animation_TogetherToRight",
                              "Tourney_SelfCar_Animation_LeftToTogether", "Tourney_SelfCar_Animation_RightToTogether"};
  static const CarStates enemy{
      "Tourney_EnemyCar_Animation_TogetherToLeft", "Tourney_EnemyCar_Animation_TogetherToRight",
      "Tourney_EnemyCar_Animation_LeftToTogether", "Tourney_EnemyCar_Animation_RightToTogether"};
  return car.m_SlotType == ESlotViewTourney::EnemyCar ? enemy : self;
}

}  // namespace

// Sets the slot's parameters and passes the drive flag to the car's own animator, which is missing
// until SetCar has made a car that has one. An empty state, or one the animator lacks, changes the
// parameters alone.
void Slot_ViewTourneyCar::Place(bool drive, int position, const std::string& state) {
  m_Anim->SetBool("IsDrive", drive);
  m_Anim->SetInteger(m_PosParam, position);
  if (m_CarAnim) m_CarAnim->SetBool("IsDrive", drive);
  if (!state.empty() && m_Anim->HasState(state)) m_Anim->Play(state, 0);
}

void Slot_ViewTourneyCar::CarInBack() {
  Place(true, -1, "");
  // Played from its end, so the car is at the side at once. CarToBack plays the same state from
  // its start, and the car is seen driving there.
  m_Anim->Play(StatesOf(*this).toLeft, 1);
}

void Slot_ViewTourneyCar::CarInFront() {
  Place(true, 1, "");
  m_Anim->Play(StatesOf(*this).toRight, 1);
}

void Slot_ViewTourneyCar::CarToBack() {
  // A car already sent to this side only has its parameters set. Playing the state again would put
  // it back in the centre and drive it out a second time.
  if (m_Anim->IsInState(StatesOf(*this).toLeft)) return Place(true, -1, "");
  Place(true, -1, StatesOf(*this).toLeft);
}

void Slot_ViewTourneyCar::CarToFront() {
  if (m_Anim->IsInState(StatesOf(*this).toRight)) return Place(true, 1, "");
  Place(true, 1, StatesOf(*this).toRight);
}

// The way back depends on the side the car was last sent to: one in the left state returns by the
// left. A car in neither state gets no new animation, so calling this again for a car in the
// centre does not make it jump.
void Slot_ViewTourneyCar::CarInCenterRun() {
  std::string back;
  if (m_Anim->IsInState(StatesOf(*this).toLeft)) back = StatesOf(*this).leftBack;
  if (m_Anim->IsInState(StatesOf(*this).toRight)) back = StatesOf(*this).rightBack;
  Place(true, 0, back);
}

void Slot_ViewTourneyCar::CarInCenterStop() {
  CarInCenterRun();
  // Must come after the call above, which switches driving on. The car still plays its way to the
  // centre, but with the drive flag off.
  m_Anim->SetBool("IsDrive", false);
  if (m_CarAnim) m_CarAnim->SetBool("IsDrive", false);
}

void Slot_ViewTourneyCar::SetCar(int64_t level) {
  const auto cars = GameDataMgr::ViewEquipCfgs();
  const auto vehicle = cars->GetConfig(cars->ConvertSlotTypeToID(EnumName(ESlotViewMain::Vehicle)));
  const auto row = vehicle ? vehicle->GetTargetLvCfg(level) : nullptr;
  // A level without a row keeps the car shown so far.
  if (!row) return Log::w(kViewTag, "No car of level " + std::to_string(level) + " for the race");
  if (m_CarIns) Destroy(m_CarIns.Get());
  m_CarIns = InstantiateFrom("equip", row->ItemPrefab, m_CarContent);
  if (!m_CarIns) return;
  m_CarIns->SetLocalPosition(Vector2(0, 0));
  // The car's own animator, which Place keeps in step with the slot's drive flag.
  m_CarAnim = m_CarIns->GetComponentInChildren<Animator>();
}

void Slot_ViewTourneyCar::SetRole(const std::string& roleId) {
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(roleId);
  if (!role) return Log::w(kViewTag, "No role " + roleId + " to drive in the race");
  const Sprite head = ScreenPart::LoadSprite("character", role->HeadIconRes);
  for (const auto& renderer : m_TGHeadSPL) renderer->sprite = head;
}

void Slot_ViewTourneyCar::SetTeam(const std::string& agencyName) {
  for (const auto& label : m_TeamTxtL) label->SetText(agencyName);
}

void Slot_ViewTourneyCar::SetSign(const std::string& agencyName) {
  // The team labels belong to the slot and change even when there is no car. The signs belong to
  // the car, so SetCar has to run first.
  SetTeam(agencyName);
  if (!m_CarIns) return;
  for (const auto& sign : m_CarIns->GetComponentsInChildren<AgencySign>(true)) {
    // Fetched before the sign component is destroyed, because the component is the way to its
    // node. With the component gone, the name set here is the one that stays.
    const Ref<Text> words = sign->GetComponent<Text>();
    DestroyComponentImmediate(sign);
    if (words) words->SetText(agencyName);
  }
}

void Slot_ViewTourneyCar::SetProgress(const std::string& text) {
  for (const auto& label : m_ProgressTxtL) label->SetText(text);
}

// --- stations

// A name without a template keeps what the place shows.
Ref<Node> Slot_ViewTourneyStation::Replace(const std::string& templateName) {
  const Ref<Node> made = InstantiateFrom(kThemeBundle, templateName, m_StationContent);
  if (!made) return nullptr;
  // The old building goes only once the new one exists, so a failed load does not leave the place
  // bare.
  if (m_StationIns) Destroy(m_StationIns.Get());
  m_StationIns = made;
  made->SetLocalPosition(Vector2(0, 0));
  return made;
}

void Slot_ViewTourneyStation::Show() {
  if (m_StationIns) m_StationIns->SetActive(true);
  m_StationContent->SetActive(true);
}

// The start gate's sign is drawn with its word in the player's language.
void Slot_ViewTourneyStation::LoadStartStation() {
  // The row only decides whether the gate is put up; its template is the fixed one named below.
  if (GameDataMgr::TGShopCfgs()->FirstStation("Start")) {
    const Ref<Node> gate = Replace("Scene_Shop_TourneyStart");
    const Ref<Node> sign = gate ? gate->FindDescendant("Icon") : nullptr;
    const Ref<SpriteRenderer> renderer = sign ? sign->GetComponent<SpriteRenderer>() : nullptr;
    // In other languages the sign keeps the picture that came with the template.
    if (renderer && LanguageMgr::Instance()->Language == MultiLanguageType::Chinese) {
      renderer->sprite = ScreenPart::LoadSprite(kThemeBundle, "Tourney_Station_Start_Chinese");
    }
  }
  Show();
}

void Slot_ViewTourneyStation::LoadEndStation() {
  if (GameDataMgr::TGShopCfgs()->FirstStation("End")) Replace("Scene_Shop_TourneyEnd");
  Show();
}

// The bus ride's building of the service's kind.
void Slot_ViewTourneyStation::LoadServiceStation(const std::string& serviceId) {
  const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(serviceId);
  // An unknown service, or a kind without a building, leaves the earlier building in place, and it
  // is shown again.
  const auto row = service ? GameDataMgr::TGShopCfgs()->FirstServiceStation(service->Type) : nullptr;
  if (row) Replace(row->PrefabRes);
  Show();
}

// The bus ride's spot building, its sign showing the place that the route leads to.
void Slot_ViewTourneyStation::LoadSpotStation(const std::string& routeId) {
  if (const auto row = GameDataMgr::TGShopCfgs()->FirstStation("Spot")) {
    const Ref<Node> made = Replace(row->PrefabRes);
    const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(routeId);
    // The sign is filled in only when both the building and the route's place are found; otherwise
    // the building stands as its template made it.
    const auto spot = made ? made->GetComponentInChildren<BusTourGroupSpotStation>() : nullptr;
    if (spot && place) spot->Init(place->ID);
  }
  Show();
}

void Slot_ViewTourneyStation::StationEnter() { m_Anim->Play("Station_Animation_RightToMiddle", 0); }
// The same state as for entering, but played from its end: the station stands in the middle
// without driving in.
void Slot_ViewTourneyStation::StationInIdle() { m_Anim->Play("Station_Animation_RightToMiddle", 1); }
void Slot_ViewTourneyStation::StationOut() { m_Anim->Play("Station_Animation_MiddleToLeft", 0); }

// --- scenery

void Slot_ViewTourneyTheme::Init() {
  if (const auto camera = Camera::Main()) m_TourneySceneMove->SetTargetCamera(camera->node());
}

void Slot_ViewTourneyTheme::ShowOwnScenery() {
  // Fills only a layer that shows nothing yet. SetTheme therefore calls it after ChangeTheme, and
  // a venue's scenery is not replaced by the race's own.
  if (m_ThemeInsTranL.empty())
    SpawnThemeIns(LoadLayer(kBundle, "Tourney_Scenery_" + std::string(EnumName(m_SlotType))));
}

void Slot_ViewTourneyTheme::ChangeTheme(const std::string& themeId) {
  const auto theme = GameDataMgr::TGThemeCfg()->GetConfig(themeId);
  if (!theme) return;
  // A slot that is neither Far nor Middel takes the theme's clear layer.
  const std::string& templateName = m_SlotType == ESlotViewTourney::Far      ? theme->FarRes
                                    : m_SlotType == ESlotViewTourney::Middel ? theme->MiddleRes
                                                                             : theme->ClearRes;
  if (templateName.empty()) return;
  SpawnThemeIns(LoadLayer(kThemeBundle, templateName));
}

void Slot_ViewTourneyTheme::SpawnThemeIns(const Template& layer) {
  // A name without a template keeps what the layer shows.
  if (!layer) return;
  // Reached only with a template in hand, so the old copies are not destroyed without something to
  // follow them.
  for (const auto& copy : m_ThemeInsTranL) {
    if (copy) Destroy(copy);
  }
  m_ThemeInsTranL.clear();
  for (int i = 0; i < 2; ++i) {
    const Ref<Node> copy = layer.Instantiate(node());
    copy->SetActive(true);
    m_ThemeInsTranL.push_back(copy);
  }
  // The mover must get the new list right away, since the nodes it was moving have just been
  // destroyed.
  m_TourneySceneMove->SetMoveTranL(m_ThemeInsTranL);
  // Wide art of a fixed size: the pixel workers make it while the rest of the match is set up.
  Renderer::Foresee(*node());
}

// --- the view

void View_Tourney::OnOpen() {
  for (const auto& slot : m_AllSlots) slot->Init();
}

Ref<Slot_ViewTourneyCar> View_Tourney::SelfCar() const {
  // Looked up on first use and kept, as the cars are asked for at nearly each step of the match.
  if (!m_SelfCar) m_SelfCar = FindSlot<Slot_ViewTourneyCar>(ESlotViewTourney::SelfCar);
  return m_SelfCar;
}
Ref<Slot_ViewTourneyCar> View_Tourney::EnemyCar() const {
  if (!m_EnemyCar) m_EnemyCar = FindSlot<Slot_ViewTourneyCar>(ESlotViewTourney::EnemyCar);
  return m_EnemyCar;
}
Ref<Slot_ViewTourneyStation> View_Tourney::StationSlot() const {
  return FindSlot<Slot_ViewTourneyStation>(ESlotViewTourney::Station);
}

// False also when no match window is open, so the callers below then treat the turn as the
// rival's.
bool View_Tourney::IsSelfTurn() const {
  const auto match = Match();
  return match && match->isSelfTurn();
}

void View_Tourney::SetTheme() {
  const auto round = RaceCurRound();
  // Without a round or a known venue there is no theme, and the layers fall back on the race's own
  // scenery.
  const auto venue = round ? GameDataMgr::TourneyTAStoreCfgs()->GetConfig(round->competeTourneyTAStoreID()) : nullptr;
  for (const auto layer : {ESlotViewTourney::Far, ESlotViewTourney::Middel, ESlotViewTourney::Clear}) {
    const auto slot = FindSlot<Slot_ViewTourneyTheme>(layer);
    if (!slot) continue;
    if (venue) slot->ChangeTheme(venue->ThemeCfgID);
    // A venue without a theme for the layer races past the race's own scenery.
    slot->ShowOwnScenery();
  }
}

void View_Tourney::SetSelfCar() {
  const auto round = RaceCurRound();
  const auto cars = GameDataMgr::ViewEquipCfgs();
  const auto station =
      GameDataMgr::_ViewEquipUserData()->GetEquipData(cars->ConvertSlotTypeToID(EnumName(ESlotViewMain::Station)));
  // Equipment the player does not have, or a level below 1, counts as level 1.
  SelfCar()->SetCar(std::max<int64_t>(station ? station->lv() : 1, 1));
  const auto guide = round ? GameDataMgr::TGCfgs()->GetConfig(round->playerTGID()) : nullptr;
  // Without a chosen guide the car keeps the driver's head it has.
  if (guide) SelfCar()->SetRole(guide->RoleID);
  SelfCar()->SetTeam(GameDataMgr::_PlayerUserData()->travelAgencyName());
}

void View_Tourney::SetEnemyCar() {
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  const auto round = RaceCurRound();
  if (!run || !round) return;
  const auto cup = GameDataMgr::TourneyCfgs()->GetConfig(run->tourneyCfgID());
  const auto agency = cup ? cup->GetTargetEnemyTACfg(round->competeTAID()) : nullptr;
  // The car comes before the sign, because SetSign writes on the signs of the car that SetCar
  // makes. An unknown agency races with a car of level 1 and no name of its own.
  EnemyCar()->SetCar(std::max<int64_t>(agency ? agency->VehicleLv : 1, 1));
  if (agency) EnemyCar()->SetSign(_ToLanguage(agency->NameID));
  EnemyCar()->SetRole(round->competeRoleID());
}

void View_Tourney::ChangeSceneMoveSpeed(float speed) {
  for (const auto layer : {ESlotViewTourney::Far, ESlotViewTourney::Middel, ESlotViewTourney::Clear}) {
    if (const auto slot = FindSlot<Slot_ViewTourneyTheme>(layer)) slot->m_TourneySceneMove->ChangeBaseMoveSpeed(speed);
  }
}

void View_Tourney::SetSelfProgress(const std::string& text) { SelfCar()->SetProgress(text); }
void View_Tourney::SetEnemyProgress(const std::string& text) { EnemyCar()->SetProgress(text); }

void View_Tourney::StationStartWaite() {
  StationSlot()->LoadStartStation();
  StationSlot()->StationInIdle();
}
void View_Tourney::StationStartOut() {
  // The building is loaded for the way out as well, so leaving does not depend on the station
  // having been entered in this view.
  StationSlot()->LoadStartStation();
  StationSlot()->StationOut();
}
void View_Tourney::StationSpotEnter(const std::string& routeId) {
  StationSlot()->LoadSpotStation(routeId);
  StationSlot()->StationEnter();
}
void View_Tourney::StationServicceEnter(const std::string& serviceId) {
  StationSlot()->LoadServiceStation(serviceId);
  StationSlot()->StationEnter();
}
// Loads the building again from the same id as on entry, so the station that leaves matches the
// one that came in.
void View_Tourney::StationSpotOut(const std::string& routeId) {
  StationSlot()->LoadSpotStation(routeId);
  StationSlot()->StationOut();
}
void View_Tourney::StationServicceOut(const std::string& serviceId) {
  StationSlot()->LoadServiceStation(serviceId);
  StationSlot()->StationOut();
}
void View_Tourney::StationEndEnter() {
  StationSlot()->LoadEndStation();
  StationSlot()->StationEnter();
}

std::pair<int, int> View_Tourney::GetDoubleSideStation() const {
  const auto round = RaceCurRound();
  // Without both boards the two sides get the same number, which GetSelfCarPos reads as level.
  // That is what keeps it from touching a missing round or board.
  if (!round || !round->selfData() || !round->enemyData()) return {-1, -1};
  return {TourneyMatchRules::LastStation(round->stationDataL(), round->selfData()->GetTargetProgress()),
          TourneyMatchRules::LastStation(round->stationDataL(), round->enemyData()->GetTargetProgress())};
}

int View_Tourney::GetSelfCarPos() const {
  const auto [self, enemy] = GetDoubleSideStation();
  if (self == enemy) return 0;
  // Not checked again: the stations can differ only if the round and both its boards were there.
  const auto round = RaceCurRound();
  return round->selfData()->GetTargetProgress() < round->enemyData()->GetTargetProgress() ? -1 : 1;
}

// The mirror of the player's position, so the cars are never both in front; level stays 0 for
// both.
int View_Tourney::GetEnemyCarPos() const { return -GetSelfCarPos(); }

// 1 is in front and -1 behind; other values mean the centre.
void View_Tourney::ByPosition(const Ref<Slot_ViewTourneyCar>& car, int position) {
  if (position == 1) return car->CarToFront();
  if (position == -1) return car->CarToBack();
  car->CarInCenterRun();
}

void View_Tourney::SetLauncherCarPos() {
  // The centre is not used at launch. When the sides are level, 0 is not 1, so both cars wait at
  // the back.
  GetSelfCarPos() == 1 ? SelfCar()->CarInFront() : SelfCar()->CarInBack();
  GetEnemyCarPos() == 1 ? EnemyCar()->CarInFront() : EnemyCar()->CarInBack();
}

void View_Tourney::SetClickStartCarPos() {
  // Brings the cars from where the launch put them to their real positions. When the sides are
  // level, both stand in the left state, so CarInCenterRun drives them in from the left.
  ByPosition(SelfCar(), GetSelfCarPos());
  ByPosition(EnemyCar(), GetEnemyCarPos());
}

Routine View_Tourney::SetRoundChangeCarPos() {
  const bool selfTurn = IsSelfTurn();
  // The mover is the side whose turn it is now; it ends up in the centre whatever its progress.
  const Ref<Slot_ViewTourneyCar> mover = selfTurn ? SelfCar() : EnemyCar();
  const Ref<Slot_ViewTourneyCar> other = selfTurn ? EnemyCar() : SelfCar();
  const int otherPosition = selfTurn ? GetEnemyCarPos() : GetSelfCarPos();
  // When the sides are level both cars share the centre, so nobody has to make room and there is
  // nothing to wait for.
  if (otherPosition == 0) {
    mover->CarInCenterRun();
    other->CarInCenterRun();
    co_return;
  }
  // The other car leaves first, and the mover follows half a second later, so they do not cross in
  // the centre.
  ByPosition(other, otherPosition);
  co_await WaitSeconds(0.5f);
  // The view may have been closed during the wait, taking the car with it, so the reference is
  // checked again.
  if (mover) mover->CarInCenterRun();
}

void View_Tourney::SetInStationStartPos() {
  const bool selfTurn = IsSelfTurn();
  (selfTurn ? SelfCar() : EnemyCar())->CarInCenterRun();
  const Ref<Slot_ViewTourneyCar> other = selfTurn ? EnemyCar() : SelfCar();
  // A level rival would share the centre with the car that is stopping, so it is sent to the back.
  // One that is ahead or behind already keeps its side.
  if ((selfTurn ? GetEnemyCarPos() : GetSelfCarPos()) == 0) other->CarToBack();
}

// Ends what SetInStationStartPos began: the car whose turn it is stops driving, and the other is
// not touched.
void View_Tourney::SetInStationEndPos() { (IsSelfTurn() ? SelfCar() : EnemyCar())->CarInCenterStop(); }

void View_Tourney::SetOutStationStartPos() {
  const bool selfTurn = IsSelfTurn();
  (selfTurn ? SelfCar() : EnemyCar())->CarInCenterRun();
  if (selfTurn) {
    // The waiting car returns to the position its progress gives it. When the sides are level that
    // is the centre again, which undoes the step back made on entering the station.
    ByPosition(EnemyCar(), GetEnemyCarPos());
  } else {
    ByPosition(SelfCar(), GetSelfCarPos());
  }
}

void View_Tourney::SetGameEndStartPos() {
  const auto round = RaceCurRound();
  if (!round) return;
  // The round's result decides here, not progress. Anything but a win, an undecided round
  // included, shows the rival as the winner.
  if (round->result() == ETourneyRoundResult::Won) {
    SelfCar()->CarInCenterRun();
    EnemyCar()->CarToBack();
  } else {
    EnemyCar()->CarInCenterRun();
    SelfCar()->CarToBack();
  }
}

// Only the winner's car stops in the centre. The loser's stays at the back, where
// SetGameEndStartPos sent it, so that method has to run first.
void View_Tourney::SetGameEndEndPos() {
  const auto round = RaceCurRound();
  if (!round) return;
  (round->result() == ETourneyRoundResult::Won ? SelfCar() : EnemyCar())->CarInCenterStop();
}

// --- the scene node

void SceneNode_Tourney::OnFocus() {
  Base::OnFocus();
  const auto view = viewBase().As<View_Tourney>();
  // The window gets "0" only from a view that is marked as not a first start; a missing view
  // counts as a first start.
  Window_Tourney::Open(Common_StringArgs{view && !view->isFirstStart ? "0" : "1"});
  MAudioMgr::Instance()->PlayBGM("BGM_Tourney");
}

void SceneNode_Tourney::LoseFocust() {
  Base::LoseFocust();
  // The window may have been closed already, so it is looked up first. The view is closed either
  // way.
  if (WindowMgr::Instance()->Find<Window_Tourney>()) WindowMgr::Instance()->Close("Window_Tourney");
  ViewMgr::Instance()->Close("View_Tourney");
}
