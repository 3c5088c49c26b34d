/*
 * Runs the window of an explore: the guide's three action pools, the distance to the final award,
 * and the finds gathered on the way. OnOpen takes the store, guide and map ids, InitData loads
 * their configs and resets the game, and the first RefreshUI builds the map while later ones only
 * redraw the header and pools. Pool changes go through ReleaseTGProperty and AddActionPoint, which
 * end in RefreshPlayerPropertyUI. Finds are appended to lists that the bag popup shows and that
 * OpenResult hands to the result popup, which closes this window in turn.
 */
#include "minigames/explore/screens/Window_ExploreGame.h"

#include "core/ExtendMethods.h"
#include "engine/animation/Animator.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallRules.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/TravelHallDailyUserDataArgs.h"
#include "minigames/explore/model/NPCEventCfgs.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridAward.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/scene/ExploreNPCEventCell.h"
#include "minigames/explore/scene/ExplorePlayer.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "minigames/explore/screens/Pop_ExploreGameBag.h"
#include "minigames/explore/screens/Pop_ExploreGameFindService.h"
#include "minigames/explore/screens/Pop_ExploreGameFindSpot.h"
#include "minigames/explore/screens/Pop_ExploreGameFloatNPCEvent.h"
#include "minigames/explore/screens/Pop_ExploreGameResult.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/StoryChatCfgs.h"
#include "store/model/AdsPlayMgr.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tutorials/model/GuideUserData.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/Pop_CommonTip.h"
#include "ui/screens/WindowMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/SpotServiceUserDataArgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(Window_ExploreGame)

namespace {

constexpr char kTutorialMap[] = "ExploreMap_Guide3";
constexpr float kCountSeconds = 1;  // for a pool to count to its new amount

// A vector of pointers to mutable rows does not convert to one of pointers to const rows, so a new
// vector is built. The rows themselves are shared, not copied.
template <class Row>
std::vector<Shared<const Row>> ConstRows(const std::vector<Shared<Row>>& rows) {
  return {rows.begin(), rows.end()};
}

}  // namespace

Ref<Window_ExploreGame> Window_ExploreGame::Open() { return WindowMgr::Instance()->Open<Window_ExploreGame>(); }

Ref<Window_ExploreGame> Window_ExploreGame::Open(const Window_ExploreGameOpenArgs& args) {
  return WindowMgr::Instance()->Open<Window_ExploreGame>(OpenData(args));
}

void Window_ExploreGame::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Bag, Bind(this, &Window_ExploreGame::OnBagClick), kClickSound);
  SetOnClick(m_UIBtn_EndGame, Bind(this, &Window_ExploreGame::OnEndGameClick), kClickSound);
  SetOnClick(m_UIBtn_ADAddAction, Bind(this, &Window_ExploreGame::OnADAddActionClick), kClickSound);
}

bool Window_ExploreGame::IsTutorialExplore() {
  // Both tests are needed: the group must be running now and must not yet be recorded as complete.
  return Tutorials::IsRuningGuideType(GuideGroupType::Guide03) &&
         !GameDataMgr::_GuideUserData()->IsGuideComplete(GuideGroupType::Guide03);
}

void Window_ExploreGame::ReportTutorialStep(const std::string& reportId) {
  // This test is wider than IsTutorialExplore: it accepts whichever tutorial is guiding, as long
  // as Guide03 is not complete.
  if (Tutorials::IsGuiding() && !GameDataMgr::_GuideUserData()->IsGuideComplete(GuideGroupType::Guide03)) {
    MStatistics::OnTutorial(reportId);
  }
}

void Window_ExploreGame::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  MAudioMgr::Instance()->PlayBGM("BGM_ExploreOpenUpGame");
  // Open() without arguments passes none here, and then the ids that the window already holds stay
  // in force.
  if (const auto args = data.As<Window_ExploreGameOpenArgs>()) {
    m_TAStoreCfgID = args->m_TAStoreCfgID;
    m_TGCfgID = args->m_TGCfgID;
    m_ExploreGameIDs = args->m_ExploreGameIDs;
  }
  // The tutorial replaces the maps that the arguments asked for. It has to happen before InitData,
  // which hands the ids to the grid.
  if (IsTutorialExplore()) m_ExploreGameIDs = {kTutorialMap};
  InitData();
}

void Window_ExploreGame::InitData() {
  isFindFinalAward = false;
  // Makes the next RefreshUI build the map again for the new game.
  m_IsBuilt = false;
  // A negative distance means that none has been measured yet, so the first measurement sets a
  // starting point and does not move the radar.
  m_LastRemainDis = -1;
  if (!m_TAStoreCfgID.empty()) {
    m_TAStoreCfg = GameDataMgr::TAStoreCfgs()->GetConfig(m_TAStoreCfgID);
    m_SecondAreaCfg = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(m_TAStoreCfgID);
    m_ExploreGridController->Init(Ref<Window_ExploreGame>(this), m_ExploreGameIDs);
  }
  if (!m_TGCfgID.empty()) {
    m_TGCfg = GameDataMgr::TGCfgs()->GetConfig(m_TGCfgID);
    if (m_TGCfg) {
      m_TGRoleCfg = GameDataMgr::RoleCfgs()->GetConfig(m_TGCfg->RoleID);
      const auto saved = GameDataMgr::_TGUserData()->GetTGUserData(m_TGCfgID);
      // A guide with no saved record explores with the values of level 1.
      tgLvCfg = m_TGCfg->GetCfgByLevel(saved ? saved->lv() : 1);
      m_TGRarityCfg = GameDataMgr::TGRarityCfgs()->GetConfig(m_TGCfg->RarityID);
    }
  }
  m_ExplorePlayer->Init(Ref<Window_ExploreGame>(this));
  // The pools are filled from tgLvCfg, so this has to come after the guide's config has been
  // looked up.
  InitPlayerPropertyData();
  InitPlayerBagData();
}

void Window_ExploreGame::InitPlayerPropertyData() {
  m_Property1 = tgLvCfg ? tgLvCfg->Property1 : 0;
  m_Property2 = tgLvCfg ? tgLvCfg->Property2 : 0;
  m_Property3 = tgLvCfg ? tgLvCfg->Property3 : 0;
}

void Window_ExploreGame::InitPlayerBagData() {
  // Gives the new game its one refill by the service skill; without the reset, a reused window
  // would refuse it.
  m_TrrigerServiceSkillAddActionCount = 0;
  m_AreadyGetGoodL.clear();
  m_SpotServiceL.clear();
  m_TravelRouteL.clear();
}

void Window_ExploreGame::RefreshUI(const OpenData&) {
  RefreshTGBaseInfoUI();
  RefreshADAddPropertyUI();
  // Once the map stands, a refresh touches only the header and the pools. Drawing the grid layers
  // again would go over a game in progress.
  if (m_IsBuilt) return RefreshPlayerPropertyUI(false);
  m_IsBuilt = true;
  RefreshPlayerPropertyUI(false);
  const Ref<ExploreGridController> grid = m_ExploreGridController;
  grid->RefreshMapGridUI();
  grid->RefreshFinalAwardUI();
  grid->RefreshObstacleUI();
  grid->RefreshNormalNPC1UI();
  grid->RefreshNormalAward1UI();
  grid->RefreshNormalAward2UI();
  grid->RefreshFragUI();
  // With no final award on the board, the distance counts as 0 and the label shows the found text.
  if (!grid->board().FinalAwardCell()) RefreshRemianDis(false);
}

void Window_ExploreGame::OnRecycled() {
  // The tweens write to the pool labels, so they are stopped before the window goes back to be
  // reused.
  for (Tween& tween : m_PoolTweens) tween.Kill();
  m_PoolTweens.clear();
  // OnOpen replaced the hall's music, so it is chosen again here, according to whether double
  // income is running at this moment.
  MAudioMgr::Instance()->PlayBGM(DoubleIncome()->CheckIsInDoubleTime() ? "BGM_InGame_Double" : "BGM_InGame");
  Base::OnRecycled();
}

Ref<Node> Window_ExploreGame::bagButton() const { return m_UIBtn_Bag->node(); }

// --- The pools

int64_t& Window_ExploreGame::Pool(ETGPropertyType property) {
  switch (property) {
    case ETGPropertyType::Property1:
      return m_Property1;
    case ETGPropertyType::Property2:
      return m_Property2;
    case ETGPropertyType::Property3:
      break;
  }
  // Property3 leaves the switch and lands here, which also gives the function a return value on
  // every path.
  return m_Property3;
}

bool Window_ExploreGame::CheckTGPropertyIsEnough(ETGPropertyType property, int64_t amount) const {
  // The enum's value serves as the index, so pools() has to list the pools in the order of the
  // enum.
  return pools().at(static_cast<size_t>(property)) >= amount;
}

bool Window_ExploreGame::ReleaseTGProperty(ETGPropertyType property, int64_t amount) {
  int64_t& pool = Pool(property);
  // Payment is all or nothing: a pool of 5 pays 3 and keeps 2, while a pool of 2 asked for 3 stays
  // at 2. The answer is fixed before the refill, so a refill in the same call does not turn a
  // refusal into a payment.
  const bool paid = pool >= amount;
  if (paid) pool -= amount;
  // Runs after a refused payment too, since that is a sign of a low pool, and before the redraw,
  // so that the labels count straight to the refilled amount.
  TryLowPoolRefill();
  RefreshPlayerPropertyUI(true);
  return paid;
}

// Once a game, a low pool may be topped up by the service skill.
void Window_ExploreGame::TryLowPoolRefill() {
  if (m_TrrigerServiceSkillAddActionCount >= 1) return;
  const int64_t low = m_ExploreGridController->LowPoolThreshold();
  const std::vector<ETGPropertyType> properties = EnumValues<ETGPropertyType>();
  if (std::ranges::none_of(properties, [&](auto p) { return Pool(p) < low; })) return;
  // A roll at or above the percentage ends the try without using up the refill, so the next
  // payment rolls again. At 0 percent, no roll from 0 up can pass.
  if (Random::Range(0, 100) >= GameDataMgr::_AffectUserData()->exploreGameAddActionPointPCT()) return;
  // Only the first low pool in enum order gains. With a threshold of 10 and pools of 12, 4 and 6,
  // the second becomes 4 + 20 = 24 and the third stays at 6.
  for (const ETGPropertyType property : EnumValues<ETGPropertyType>()) {
    if (Pool(property) >= low) continue;
    Pool(property) += 2 * low;
    break;
  }
  ServiceSkillTypeCfgs::Announce(EServiceSkillType::ExploreGameLowerActionRecovery);
  m_TrrigerServiceSkillAddActionCount = 1;
}

void Window_ExploreGame::AddActionPoint(const OrderedMap<ETGPropertyType, int64_t>& points) {
  std::vector<Ref<Node>> targets;
  std::vector<ETGPropertyType> properties;
  for (const auto& [property, amount] : points) {
    int64_t& pool = Pool(property);
    // Amounts may be negative, and a pool stops at 0: 3 with a change of -5 gives 0, not -2.
    pool = std::max<int64_t>(0, pool + amount);
    // Losses and zeros change the pool but send no icon flying.
    if (amount < 1) continue;
    const auto floatIcons = Pop_ExploreGameFloatNPCEvent::OpenPropertyIcons();
    // While the float of a meeting is open, the icons fly to its pools, otherwise to the window's
    // own. targets and properties grow together, so the same position in both belongs to the same
    // pool.
    targets.push_back(floatIcons ? floatIcons->at(static_cast<size_t>(property))
                                 : m_PropertyIcons.at(static_cast<size_t>(property))->node());
    properties.push_back(property);
  }
  RefreshPlayerPropertyUI(true);
  if (!targets.empty()) {
    // The flight is only for show: the pools and their labels were updated above and do not wait
    // for it to land.
    m_ExploreFlyActionToUI->FlyActionPointToUI(0, m_Tran_MapArea->Position(), targets, properties,
                                               "ResourceCollect_Animation");
  }
}

void Window_ExploreGame::AddAllActionPoint(int64_t amount) {
  OrderedMap<ETGPropertyType, int64_t> points;
  for (const ETGPropertyType property : EnumValues<ETGPropertyType>()) points[property] = amount;
  AddActionPoint(points);
}

void Window_ExploreGame::RefreshPlayerPropertyUI(bool tween) {
  ++runCount;
  const ExplorePools now = pools();
  // A new slot starts at -1, which means not drawn yet, so its first amount is set at once even
  // when a tween was asked for.
  m_ShownPools.resize(now.size(), -1);
  m_PoolTweens.resize(now.size());
  for (size_t i = 0; i < now.size() && i < m_PropertyTexts.size(); ++i) {
    const Ref<KVText> label = m_PropertyTexts[i];
    // Any count still running is killed before the text is set, or it would write its old numbers
    // over the new one.
    if (!tween || m_ShownPools[i] < 0) {
      m_PoolTweens[i].Kill();
      label->SetText(std::to_string(now[i]));
    } else if (m_ShownPools[i] != now[i]) {
      m_PoolTweens[i].Kill();
      if (m_ShownPools[i] < now[i] && i < m_PropertyAnims.size()) m_PropertyAnims[i]->Play("GainFlash_Animation_True");
      m_PoolTweens[i] =
          DoTextNumber(label, m_ShownPools[i], now[i],
                       Bind(this, [label](int64_t value) { label->SetText(std::to_string(value)); }), kCountSeconds);
    }
    // Records the amount being counted to, not the digits on screen. If a pool goes from 10 to 7
    // and then to 4 within the second, the second count starts at 7.
    m_ShownPools[i] = now[i];
  }
  // The frags are redrawn on each call, even if no pool changed; empty cells and cells without a
  // frag are passed over.
  for (const Ref<ExploreGrid>& cell : m_ExploreGridController->cells()) {
    if (cell && cell->frag()) cell->frag()->RefreshFragUI();
  }
}

// --- Drawing

void Window_ExploreGame::RefreshTGBaseInfoUI() {
  if (m_TGRarityCfg) {
    m_KVImg_TGBorder->SetSprite(LoadSprite("ui", m_TGRarityCfg->TGBorderRes));
    m_KVImg_TGBorder->color = _ToColor(m_TGRarityCfg->Color);
    m_KVImg_TGBg->SetSprite(LoadSprite("ui", m_TGRarityCfg->TGHeadBgRes));
  }
  if (m_TGRoleCfg) {
    m_KVImg_TGIcon->SetSprite(LoadSprite("character", m_TGRoleCfg->IconRes));
    if (m_ExplorePlayer->m_RoleIcon)
      m_ExplorePlayer->m_RoleIcon->SetSprite(LoadSprite("character", m_TGRoleCfg->IconRes));
  }
  m_KVTxt_TGLv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), tgLvCfg ? tgLvCfg->Level : 0));
  for (size_t i = 0; i < m_PropertyIcons.size(); ++i) {
    m_PropertyIcons[i]->SetSprite(
        LoadSprite("ui", TGCfgs::GetTGPropertyTypeIconRes(static_cast<ETGPropertyType>(static_cast<int>(i)))));
  }
}

void Window_ExploreGame::RefreshADAddPropertyUI() {
  // While the ad is free, the button keeps the label set by SetAdFree, so the usual text must not
  // be written over it.
  if (adFree) return;
  m_ImgTxt_ADAddAction->SetText(
      MString::Format(_ToLanguage("Window_ExploreGame_1001_F1"), m_ExploreGridController->adAddActionCount));
}

void Window_ExploreGame::SetAdFree(bool free) {
  if (free) {
    // Only one label is saved, so a call with true is meant to be followed by one with false,
    // which puts it back.
    oldAdText = m_ImgTxt_ADAddAction->GetText();
    m_ImgTxt_ADAddAction->SetText(_ToLanguage("免费"));
  } else {
    m_ImgTxt_ADAddAction->SetText(oldAdText);
  }
  adFree = free;
}

void Window_ExploreGame::RefreshRemianDis(bool isEnd) {
  const ExploreBoard board = m_ExploreGridController->board();
  const ExploreCellInfo* final = board.FinalAwardCell();
  int64_t distance = 0;
  if (final) {
    // The guide's cell is where the token is nearest to, which changes as it walks.
    const Vector3 at = m_ExplorePlayer->node()->Position();
    float nearest = std::numeric_limits<float>::max();
    // The board's own record of the guide's cell is the fallback and is used only if the loop
    // finds no nearer one.
    ExploreIndex standing = board.guide;
    for (const Ref<ExploreGrid>& cell : m_ExploreGridController->cells()) {
      // Depth is left out, so a token drawn in front of or behind the cells does not seem further
      // away.
      const float away = glm::distance(Vector2(cell->node()->Position()), Vector2(at));
      if (away < nearest) {
        nearest = away;
        standing = cell->indexV2();
      }
    }
    distance = ExploreBoard::Distance(standing, final->index);
    // The final award is either a spot or service, or a meeting. For the first, the picture comes
    // from the route's place or else from the service's icon; for a meeting, it is the role that
    // sends the story.
    const bool isSpot = final->award->type == ExploreGridAwardType::SpotOrService;
    m_Tran_SpotFinal->SetActive(isSpot);
    m_Tran_NPCFinal->SetActive(!isSpot);
    if (isSpot && final->award->route) {
      if (const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(final->award->route->ID)) {
        m_KVImg_SpotFinal->SetSprite(LoadSprite("travelspoticon", place->PlaceIcon));
      }
    } else if (isSpot && final->award->service) {
      m_KVImg_SpotFinal->SetSprite(LoadSprite("ui", final->award->service->IconRes));
    } else if (final->award->npcEvent) {
      const auto story = GameDataMgr::StoryChatCfgs()->GetConfig(final->award->npcEvent->StoryChatID);
      const auto role = story ? GameDataMgr::RoleCfgs()->GetConfig(story->SendRoleID) : nullptr;
      if (role) m_KVImg_NPCFinal->SetSprite(LoadSprite("character", role->IconRes));
    }
  }
  std::optional<bool> closer;
  // Only a call with isEnd compares and moves the mark; the others just update the text. With a
  // mark of 5, ending at 3 sets closer to true, ending at 6 sets it to false, and ending at 5
  // leaves it empty, so the radar does not play.
  if (m_LastRemainDis < 0) {
    m_LastRemainDis = distance;
  } else if (isEnd) {
    if (distance != m_LastRemainDis) closer = distance < m_LastRemainDis;
    m_LastRemainDis = distance;
  }
  const bool found = distance < 1;
  m_Tran_Finded->SetActive(found);
  if (found) {
    m_KVTxt_Dis->SetText(_ToLanguage("Window_ExploreGame_1013"));
    // Returns before the radar, so reaching the award shows the found text without the closer
    // animation.
    return;
  }
  m_KVTxt_Dis->SetText(MString::Format(_ToLanguage("Window_ExploreGame_1006_F1"), distance));
  if (closer) PlayRadar(*closer);
}

void Window_ExploreGame::PlayRadar(bool closer) {
  m_RadarAnim->Play(closer ? "Radar_Animation_True" : "Radar_Animation_False");
}

// --- What the game wins

void Window_ExploreGame::AddTravelRouteInBag(const Shared<TravelRouteCfgsItem>& route, Action<> onClose) {
  m_TravelRouteL.push_back(route);
  // The route counts as found right away and does not wait for the result; m_TravelRouteL only
  // carries it to the bag and result popups.
  GameDataMgr::_RouteUserData()->OnFindRoute(route->ID);
  const Ref<Pop_ExploreGameFindSpot> popup = Pop_ExploreGameFindSpot::Open(route->ID);
  // If the popup did not open, no close callback will come, so what was to follow it is run from
  // here instead.
  if (!popup) return RunWhenGuideStands(std::move(onClose));
  popup->SetOnCloseCallBack(Keep(this, [onClose](Ref<Pop_ExploreGameFindSpot>) {
    if (onClose) onClose();
  }));
}

void Window_ExploreGame::AddSpotServiceInBag(const Shared<SpotServiceCfgsItem>& service, Action<> onClose) {
  m_SpotServiceL.push_back(service);
  const auto saved = GameDataMgr::_RouteUserData()->GetSpotServiceData(service->ID);
  if (!saved) return;
  Pop_ExploreGameFindServiceOpenArgs args{service, saved, {}};
  // Finding a service raises it by one level. SetLv returns what was raised along with it, and the
  // entries whose route has a config are passed to the popup.
  for (const auto& raised : saved->SetLv(saved->lv() + 1)) {
    if (const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(raised->routeId())) {
      args.m_UpLvRouteL.push_back(route);
    }
  }
  const Ref<Pop_ExploreGameFindService> popup = Pop_ExploreGameFindService::Open(args);
  if (!popup) return RunWhenGuideStands(std::move(onClose));
  popup->SetOnCloseCallBack(Keep(this, [onClose](Ref<Pop_ExploreGameFindService>) {
    if (onClose) onClose();
  }));
}

// A find is announced as the guide gets there, and what follows its announcement waits until the guide has arrived.
void Window_ExploreGame::RunWhenGuideStands(Action<> action) {
  // An empty action starts no routine, so the routine can call its action without testing it.
  if (action) StartRoutine(IRunWhenGuideStands(std::move(action)));
}

// The action is taken by value, so it lives in the coroutine while that waits. The guide is
// checked once a frame; if it already stands, the action runs without waiting.
Routine Window_ExploreGame::IRunWhenGuideStands(Action<> action) {
  while (m_ExplorePlayer->isMoveing()) co_await NextFrame();
  action();
}

// --- Buttons

void Window_ExploreGame::OnBagClick() {
  Pop_ExploreGameBag::Open({m_AreadyGetGoodL, ConstRows(m_SpotServiceL), ConstRows(m_TravelRouteL)});
}

void Window_ExploreGame::OnEndGameClick() {
  const Ref<Window_ExploreGame> self(this);
  Pop_CommonTip::Open()
      ->SetTitle("Pop_ExploreEndMakeSure_1001")
      .SetContent("Pop_ExploreEndMakeSure_1002")
      .SetAgreenButtonTxt("Pop_ExploreEndMakeSure_1004")
      .SetCancelButtonTxt("Pop_ExploreEndMakeSure_1003")
      .SetCancelAction(&Pop_CommonTip::Dismiss)
      .SetAgreenAction(Bind(self,
                            [self](Ref<Pop_CommonTip> tip) {
                              ReportTutorialStep("GuideReportID_17");
                              // The guide is stopped before the result opens, so it does not walk
                              // on and win more finds after the lists were copied.
                              self->m_ExplorePlayer->StopMove();
                              self->OpenResult();
                              tip->Close();
                            }))
      .RefreshUI();
}

void Window_ExploreGame::OnADAddActionClick() {
  // The amount is read at the click, so the player gets what the button offered even if the count
  // changes during the ad.
  const int64_t refill = m_ExploreGridController->adAddActionCount;
  if (adFree) {
    // In the free state no ad is played, and IsCanClickAd decides whether the press counts; a
    // press that does not count is dropped silently.
    if (IsCanClickAd) AddAllActionPoint(refill);
    return;
  }
  const Ref<Window_ExploreGame> self(this);
  AdsPlayMgr::Reward()->Play(Keep(self,
                                  [self, refill] {
                                    if (self) self->AddAllActionPoint(refill);
                                  }),
                             EADReson::探索广告增加行动点);
}

// The result closes this window when it closes.
void Window_ExploreGame::OpenResult() {
  // The finds are passed as they stand now, and a guide without a level config reports a score of
  // 0.
  Pop_ExploreGameResultOpenArgs args{.m_TAStoreID = m_TAStoreCfgID,
                                     .m_FindSpotCount = m_ExploreGridController->entryGameFindRouteCount,
                                     .m_TGScore = tgLvCfg ? tgLvCfg->GetTGScore() : 0,
                                     .m_IsFindFinal = isFindFinalAward,
                                     .m_FinalRouteID = m_ExploreGridController->finalAwardRouteID,
                                     .m_AreadyGetGoodL = m_AreadyGetGoodL,
                                     .m_SpotServiceL = ConstRows(m_SpotServiceL),
                                     .m_TravelRouteL = ConstRows(m_TravelRouteL)};
  // If the result did not open, its OnClosed will not run to close this window, so the window
  // closes itself.
  if (!Pop_ExploreGameResult::Open(OpenData(std::move(args)))) Close();
}
