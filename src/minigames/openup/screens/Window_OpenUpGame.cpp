/*
 * Runs the open-up game with two state machines, one for the whole game and one for the round
 * being fought. The player fills a line-up in Prepare, then each round goes through NextRound,
 * RoundPrepare, RoundTalk and RoundEnd to a tally, which starts another round or ends the game.
 * Entering a state runs its Enter method, and the next step waits for an animation callback, a
 * timer, the player or auto mode. The lists built in InitData are the shared state the panels
 * show, so they have to be filled before the panels get their Init. While globals are initialised,
 * the last lines put Open into OpenUpService.
 */
#include "minigames/openup/screens/Window_OpenUpGame.h"

#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/AwardTip.h"
#include "engine/animation/Animator.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallRules.h"
#include "minigames/explore/model/ExploreEvents.h"
#include "minigames/explore/screens/Pop_ExploreGameFindSpot.h"
#include "minigames/openup/model/OpenUpRules.h"
#include "minigames/openup/model/OpenUpService.h"
#include "minigames/openup/screens/OpenUpPanels.h"
#include "platform/analytics/MStatistics.h"
#include "tourguides/model/TGUserData.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/NotificationMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/hud/Window_WordMap.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapTuning.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"

REGISTER(Window_OpenUpGame)

namespace {

// The duel is already decided when this wait starts; it only gives the talk time to be seen. With
// the wait below, a round takes about four seconds from the duel to the tally.
constexpr float kRoundTalkSeconds = 2.0f;
constexpr float kRoundEndSeconds = 2.0f;
constexpr const char* kTurnTexts[] = {"Window_OpenUpGame_1003", "Window_OpenUpGame_1004", "Window_OpenUpGame_1005",
                                      "Window_OpenUpGame_1006", "Window_OpenUpGame_1007"};

using Status = Window_OpenUpGame::EOpenUpGameStatus;
using RoundStatus = Window_OpenUpGame::ERoundStatus;

}  // namespace

Ref<Window_OpenUpGame> Window_OpenUpGame::Open(const OpenData& data) {
  return WindowMgr::Instance()->Open<Window_OpenUpGame>(data, false);
}

Ref<Window_OpenUpGame> Window_OpenUpGame::Open(const std::string& routeId) { return Open(Common_StringArgs{routeId}); }

void Window_OpenUpGame::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  MAudioMgr::Instance()->PlayBGM("BGM_OpenUpGame", "sounds");
  // Has to come before InitData, which looks up the route and its place by this ID.
  if (const auto args = data.As<Common_StringArgs>()) m_RouteCfgId = args->m_Msg;
  InitData();
}

void Window_OpenUpGame::RefreshUI(const OpenData&) {
  RefreshOpenUpBaseInfoUI();
  // Takes effect because InitData has put curStatus back to None. A repeated call while still in
  // Prepare changes nothing, since ChangeSatus ignores the state it is already in.
  ChangeSatus(Status::Prepare);
}

void Window_OpenUpGame::OnRecycled() {
  Base::OnRecycled();
  // Replaces the game's music with the normal track, chosen by whether double income is running at
  // this moment and not when the window opened.
  MAudioMgr::Instance()->PlayBGM(DoubleIncome()->CheckIsInDoubleTime() ? "BGM_InGame_Double" : "BGM_InGame", "sounds");
}

void Window_OpenUpGame::OnDestroyed() {
  // The pending timers would otherwise go on to push the round into its next state.
  StopRoundTimers();
  Base::OnDestroyed();
}

// Puts every value of a game back to its start, so that nothing is carried over from an earlier
// one. The states are set directly here, without running any Enter method.
void Window_OpenUpGame::InitData() {
  isAuto = false;
  curStatus = Status::None;
  curRoundStatus = RoundStatus::None;
  result = EOpenUpGameResult::None;
  GuideGameEnd = false;
  routeCfg = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(m_RouteCfgId);
  placeCfg = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(m_RouteCfgId);

  competeData.clear();
  selectTGL.clear();
  if (routeCfg) {
    // The number of rivals on the route sets both the rounds and the slots: three rivals give
    // rounds 1 to 3 and slots 0 to 2, so there is one guide for each round.
    for (size_t i = 0; i < routeCfg->RouteTGCfgs.size(); ++i) {
      // The draw happens now and not when the round's turn comes.
      const auto drawn = static_cast<ETGPropertyType>(Random::Range(0, 3));
      competeData.push_back(CompeteDataArgs::Make(static_cast<int>(i) + 1, routeCfg->RouteTGCfgs[i], drawn));
      auto slot = MakeShared<SelectTGDataArgs>();
      slot->m_Index = static_cast<int>(i);
      selectTGL.push_back(slot);
    }
  }

  waiteSelectTGL.clear();
  const auto guides = GameDataMgr::_TGUserData();
  // Guides are listed in the order of the config until the player sorts them, and those not
  // recruited are left out.
  for (const auto& guide : GameDataMgr::TGCfgs()->datas) {
    if (!guides->TGIsRecruit(guide->ID)) continue;
    waiteSelectTGL.push_back(MakeShared<WaiteSelectTGDataArgs>(guides->GetTGUserData(guide->ID)));
  }

  m_TrrigerServiceSkillLoseToWinCount = 0;
  // EnterNextRound counts up before it uses this, so the first round is number 1.
  roundIndex = 0;
  winAwardL.clear();
  if (routeCfg) {
    // Kept as a list of its own because it is used twice: EnterWin grants it and EnterEnd shows
    // it.
    for (const GoodsItem& award : routeCfg->OpenUpAward) winAwardL.emplace_back(award.GoodsID, award.GetGoodsCount());
  }
}

void Window_OpenUpGame::RefreshOpenUpBaseInfoUI() {
  if (placeCfg) LoadSpriteAsync(m_KVImg_Spot, "travelspoticon", placeCfg->PlaceIcon);
}

// The two state machines.

void Window_OpenUpGame::ChangeSatus(EOpenUpGameStatus status) {
  // A second request for the same state is dropped, so a double tap or a repeated callback can't
  // run an Enter method twice.
  if (status == curStatus) return;
  // Stored before the Enter method runs, as that method may test the state or change it again.
  curStatus = status;
  switch (status) {
    case Status::Prepare:
      return EnterPrepare();
    case Status::RoundTalk:
      return EnterRoundTalk();
    case Status::Win:
      return EnterWin();
    case Status::Lose:
      return EnterLose();
    case Status::End:
      return EnterEnd();
    case Status::None:
      return;
  }
}

void Window_OpenUpGame::ChangeRoundStatus(ERoundStatus status) {
  if (status == curRoundStatus) return;
  // The order matters here too: EnterTally may ask for NextRound while the call that set None is
  // still running.
  curRoundStatus = status;
  switch (status) {
    case RoundStatus::NextRound:
      return EnterNextRound();
    case RoundStatus::RoundPrepare:
      return EnterRoundPrepare();
    case RoundStatus::RoundTalk:
      return EnterRoundDuel();
    case RoundStatus::RoundEnd:
      return EnterRoundEnd();
    // None serves as the step between two rounds, where the results are counted.
    case RoundStatus::None:
      return EnterTally();
  }
}

// Switching auto on while a round waits for a guide starts its duel at once. Switching it off
// leaves a running duel alone and only stops the following ones from starting by themselves.
void Window_OpenUpGame::ChangeAutoStatus(bool auto_) {
  isAuto = auto_;
  TryAuto();
}

void Window_OpenUpGame::EnterPrepare() {
  MEventCentre::Broadcast(MEventType::OnStartOpenUpGame_NoArgs);
  // The scene panel is left out here and gets its Init in EnterRoundTalk.
  m_Group_Round->Init(this);
  m_Group_Guides->Init(this);
  m_Group_Select->Init(this);
  m_Group_OpenUpWin->Init(this);
  m_Group_OpenUpLose->Init(this);
  m_Group_OpenUpWin->SetActive(false);
  m_Group_OpenUpLose->SetActive(false);
  m_Tran_Turn->SetActive(false);
  m_WindowAnimator->Play("Main_Animation_RoundEnter");
}

void Window_OpenUpGame::EnterRoundTalk() {
  m_Group_Guides->OnStatusEnterRoundTalk();
  m_Group_OpenUpScene->Init(this);
  m_Tran_Turn->SetActive(false);
  m_WindowAnimator->Play("Main_Animation_PressStart");
}

void Window_OpenUpGame::OnShowOpenUpScene() { m_Group_OpenUpScene->RefreshEnterRoundTalkUI(); }

void Window_OpenUpGame::OnPressStartAnimEnd() {
  // The check drops a callback that arrives when the game has already left RoundTalk.
  if (curStatus == Status::RoundTalk) ChangeRoundStatus(RoundStatus::NextRound);
}

void Window_OpenUpGame::EnterNextRound() {
  ++roundIndex;
  const size_t turn = static_cast<size_t>(roundIndex - 1);
  // There are five turn texts, so a sixth round would show an empty line instead of reading past
  // the array.
  m_KVTxt_Turn->SetText(turn < std::size(kTurnTexts) ? _ToLanguage(kTurnTexts[turn]) : "");
  m_Tran_Turn->SetActive(true);
  m_TurnAnim->Play("OpenUpGame_Turn_Animation");
}

void Window_OpenUpGame::OnTurnRoundAnimEnd() {
  // Only the turn animation of a round still in NextRound may move it on; a late callback is
  // ignored.
  if (curRoundStatus == RoundStatus::NextRound) ChangeRoundStatus(RoundStatus::RoundPrepare);
}

void Window_OpenUpGame::EnterRoundPrepare() {
  m_Group_Round->OnRoundStatusEnterRoundPrepare();
  m_Group_OpenUpScene->OnRoundStatusEnterRoundPrepare();
  // Round 1 starts with the first slot's guide already chosen, while later rounds wait for the
  // player or auto mode. It has to follow the scene's prepare call, because SetNowRoundTG tells
  // the scene about the guide.
  if (roundIndex == 1 && !selectTGL.empty()) SetNowRoundTG(selectTGL.front());
  // In round 1 with auto on, the guide is already set, so this goes straight to the duel.
  TryAuto();
}

void Window_OpenUpGame::SetNowRoundTG(const Shared<SelectTGDataArgs>& slot) {
  const auto round = CurrentRound();
  if (!slot || !round) return;
  for (const auto& other : selectTGL) {
    // Takes back a choice that hasn't fought yet, so that one open choice at most remains. Guides
    // that have fought keep their mark.
    if (!other->m_IsCompete && other->m_IsSelect) other->SetSelectStatus(false);
  }
  slot->SetSelectStatus(true);
  // The round must hold the guide before the two panels below are told, since those calls carry no
  // data.
  round->SetOwnTG(slot->m_TGCfg, slot->m_TGLevelItem, slot->m_RoleCfg);
  m_Group_Guides->OnSelectTGPrepareCompete();
  m_Group_OpenUpScene->OnSetOwnTG();
}

void Window_OpenUpGame::TryCompete() {
  if (curStatus != Status::RoundTalk || curRoundStatus != RoundStatus::RoundPrepare) return;
  const auto round = CurrentRound();
  // Without a guide for the round the player gets a message and the round stays in RoundPrepare.
  if (!round || !round->m_OwnTgCfg) return UIMgr::ShowMessageCenter("Window_OpenUpGame_1026", 1);
  ChangeRoundStatus(RoundStatus::RoundTalk);
}

// Called both on entering RoundPrepare and when auto is switched, so it checks the states itself
// and does nothing outside RoundPrepare.
void Window_OpenUpGame::TryAuto() {
  if (!isAuto || curStatus != Status::RoundTalk || curRoundStatus != RoundStatus::RoundPrepare) return;
  const auto round = CurrentRound();
  if (!round) return;
  // A guide the player has already picked for this round is kept.
  if (!round->m_OwnTgCfg) {
    // Takes the first slot that is neither chosen nor used. In round 2 of three, with slot 0 used
    // and the others untouched, that is slot 1.
    const auto free =
        std::ranges::find_if(selectTGL, [](const auto& slot) { return !slot->m_IsSelect && !slot->m_IsCompete; });
    if (free == selectTGL.end()) return;
    SetNowRoundTG(*free);
  }
  ChangeRoundStatus(RoundStatus::RoundTalk);
}

// Settles the round's result on entry; the talk that follows only plays it out.
void Window_OpenUpGame::EnterRoundDuel() {
  const auto round = CurrentRound();
  if (!round) return;
  for (const auto& slot : selectTGL) {
    // From here on the guide counts as used, so SetNowRoundTG no longer clears it and TryAuto no
    // longer picks it.
    if (slot->m_IsSelect) slot->SetCompeteStatus(true);
  }
  // Both sides are compared on the round's property, and a side without level data counts as 0.
  const int64_t own = round->m_OwnTGLevelItem ? round->m_OwnTGLevelItem->GetProperty(round->m_CompeteType) : 0;
  const int64_t other = round->m_OtherTGLevelItem ? round->m_OtherTGLevelItem->GetProperty(round->m_CompeteType) : 0;
  // Duel updates the counter when the skill turns a loss into a win. Comparing it with the old
  // value shows whether that happened in this round: 0 before and 1 after opens the notification.
  const int turnedBefore = m_TrrigerServiceSkillLoseToWinCount;
  RandomSource chance(static_cast<uint64_t>(GetRandomSeed()));
  round->SetCompeteStatus(OpenUpRules::Duel(own, other, GameDataMgr::_AffectUserData()->openUpGameLoseToWinPCT(),
                                            m_TrrigerServiceSkillLoseToWinCount, chance));
  if (m_TrrigerServiceSkillLoseToWinCount != turnedBefore) {
    NotificationMgr::Instance()->Open(ENotificationName::Notification_ServiceSkill,
                                      Common_StringArgs{"OpenUpGameLoseToWin"}, "ui");
  }
  m_Group_OpenUpScene->OnRoundStatusEnterRoundTalk();
  // The scene was updated just above, so the wait begins with the talk on screen.
  TimerMgr::Instance()->AddTimer(m_RoundTalkTimerKey, kRoundTalkSeconds,
                                 Bind(this, [this] { ChangeRoundStatus(RoundStatus::RoundEnd); }));
}

void Window_OpenUpGame::EnterRoundEnd() {
  m_Group_Round->OnRoundStatusEnterRoundEnd();
  m_Group_OpenUpScene->OnRoundStatusEnterRoundEnd();
  m_Group_Guides->OnRoundStatusEnterRoundEnd();
  // Leads to None, and with it to the tally, after the result has been shown.
  TimerMgr::Instance()->AddTimer(m_RoundEndTimerKey, kRoundEndSeconds,
                                 Bind(this, [this] { ChangeRoundStatus(RoundStatus::None); }));
}

void Window_OpenUpGame::EnterTally() {
  m_Group_OpenUpScene->OnRoundStatusEnterNone();
  std::vector<int> statuses;
  // Rounds not fought yet are passed in as well, with the status they have so far, so Tally sees
  // the whole game.
  for (const auto& round : competeData) statuses.push_back(round->m_CompeteStatus);
  const auto outcome = OpenUpRules::Tally(statuses);
  // Goes from None to NextRound, which raises the round number and starts the cycle again.
  if (outcome == OpenUpRules::Outcome::Undecided) return ChangeRoundStatus(RoundStatus::NextRound);
  ChangeSatus(outcome == OpenUpRules::Outcome::Lose ? Status::Lose : Status::Win);
  // Set after the Enter method for the win or the loss has run, so it is still false while that
  // method works.
  GuideGameEnd = true;
}

void Window_OpenUpGame::StopRoundTimers() {
  // The timer manager may be gone already when the window is destroyed.
  if (const auto timers = TimerMgr::Instance()) {
    timers->Destroy(m_RoundTalkTimerKey);
    timers->Destroy(m_RoundEndTimerKey);
  }
}

// The line-up.

void Window_OpenUpGame::OnPrepareSelectTG(const std::string& guideId) {
  // A guide already in the line-up is ignored, so none can take two slots.
  if (GetSelectTGDataByTgCfgId(guideId)) return;
  const auto slot = GetAEmptySelectTGData();
  // Checked before anything is marked, so a pick with a full line-up leaves the guide and the
  // slots as they were.
  if (!slot) return UIMgr::ShowMessageCenter("Window_OpenUpGame_1028", 1);
  const auto guide = GetWaiteSelectTGDataByTgCfgId(guideId);
  if (!guide) return;
  guide->SetSelectStatus(true);
  slot->SetTG(guide->m_TGCfg, guide->m_TGUserData);
  RefreshLineUp();
}

void Window_OpenUpGame::OnPrepareDeselect(const std::string& guideId) {
  // The guide and its slot are looked up separately, so either one is cleared even when the other
  // isn't found.
  if (const auto guide = GetWaiteSelectTGDataByTgCfgId(guideId)) guide->SetSelectStatus(false);
  if (const auto slot = GetSelectTGDataByTgCfgId(guideId)) slot->SetTG(nullptr, nullptr);
  RefreshLineUp();
}

void Window_OpenUpGame::RefreshLineUp() {
  m_Group_Guides->RefreshSelectTGIcon();
  m_Group_Select->RefreshPrepareWaiteSelectTGCell();
}

void Window_OpenUpGame::OrderByWaiteSelectTG(ETGPropertyType type) {
  // A value that isn't one of the enum's names leaves the order alone, but the cells are still
  // redrawn.
  if (ParseEnum<ETGPropertyType>(EnumName(type))) {
    // Highest value first, with ties left in their previous order: guides with 5, 9 and 5 become
    // 9, 5 and 5, and the two fives don't swap.
    std::ranges::stable_sort(waiteSelectTGL, std::greater{},
                             [type](const auto& guide) { return guide->GetProperty(type); });
  }
  m_Group_Select->RefreshPrepareWaiteSelectTGCell();
}

void Window_OpenUpGame::TryStart() {
  if (curStatus != Status::Prepare) return;
  // The game starts only when every slot is filled, as each round uses up one guide.
  if (GetAEmptySelectTGData()) return UIMgr::ShowMessageCenter("Window_OpenUpGame_1002", 1);
  if (const auto route = GameDataMgr::_RouteUserData()->GetRouteData(m_RouteCfgId)) {
    // The waiting time starts as the game begins and not when it ends, so leaving halfway doesn't
    // save it.
    route->SetNextOpenUpTime(TimeHelper::GetServerTime() + Tuning<WorldMapTuning>()->OpenUpGameCD);
  }
  ChangeSatus(Status::RoundTalk);
}

Shared<SelectTGDataArgs> Window_OpenUpGame::GetAEmptySelectTGData() const {
  // Takes the first gap from the front, so a guide removed from the middle is replaced there
  // before any later empty slot is filled.
  const auto found = std::ranges::find_if(selectTGL, [](const auto& slot) { return slot->IsEmpty(); });
  return found == selectTGL.end() ? nullptr : *found;
}

Shared<SelectTGDataArgs> Window_OpenUpGame::GetSelectTGDataByTgCfgId(const std::string& guideId) const {
  const auto found =
      std::ranges::find_if(selectTGL, [&](const auto& slot) { return slot->m_TGCfg && slot->m_TGCfg->ID == guideId; });
  return found == selectTGL.end() ? nullptr : *found;
}

Shared<WaiteSelectTGDataArgs> Window_OpenUpGame::GetWaiteSelectTGDataByTgCfgId(const std::string& guideId) const {
  const auto found = std::ranges::find_if(
      waiteSelectTGL, [&](const auto& guide) { return guide->m_TGCfg && guide->m_TGCfg->ID == guideId; });
  return found == waiteSelectTGL.end() ? nullptr : *found;
}

// Looks for the round's own number, counted from 1, and not its place in the list. Number 0,
// before the first round, finds nothing and gives null.
Shared<CompeteDataArgs> Window_OpenUpGame::GetTargetRoundCompeteData(int round) const {
  const auto found =
      std::ranges::find_if(competeData, [round](const auto& data) { return data->m_RoundIndex == round; });
  return found == competeData.end() ? nullptr : *found;
}

// The end of a game.

void Window_OpenUpGame::EnterWin() {
  MStatistics::OnScene_Bid(routeCfg->FID, routeCfg->ID, true);
  result = EOpenUpGameResult::Win;
  m_WindowAnimator->Play("Main_Animation_SceneExit");
  GameDataMgr::_RouteUserData()->OnOpenUpRoute(routeCfg->ID);
  // Granted with the signing, so that quitting on the found-spot popup keeps them; the tip shows them at the end.
  AwardHelper::GetAwards(winAwardL);
  Pop_ExploreGameFindSpot::Open(routeCfg->ID)
      ->SetOnCloseCallBack(Bind(this, [this](const Ref<Pop_ExploreGameFindSpot>&) { ChangeSatus(Status::End); }));
}

// Doesn't lead on to End by itself; the loss panel stays up for the player to choose.
void Window_OpenUpGame::EnterLose() {
  MStatistics::OnScene_Bid(routeCfg->FID, routeCfg->ID, false);
  result = EOpenUpGameResult::Lose;
  m_WindowAnimator->Play("Main_Animation_SceneExit");
  m_Group_OpenUpLose->SetActive(true);
  m_Group_OpenUpLose->OnStatusEnterRoundLose();
}

void Window_OpenUpGame::EnterEnd() {
  StopRoundTimers();
  // The map is opened first, because the effect started below looks for it.
  Window_WordMap::Open();
  if (result == EOpenUpGameResult::Win) {
    // The window is gone by the time the effect plays: it takes copies.
    const std::string area = placeCfg ? placeCfg->FID : "";
    const std::string effect = m_SignNewSpotFX ? m_SignNewSpotFX->Name() : "";
    // With awards to show, the effect is handed to the tip as its callback instead of playing at
    // once.
    if (winAwardL.empty()) {
      PlaySignNewSpotEffect(area, effect);
    } else {
      ShowAwardTip(winAwardL, [area, effect] { PlaySignNewSpotEffect(area, effect); });
    }
  }
  Close();
}

// Moves the map to the newly signed place and plays an effect on its pin. It is a free function
// working on copied strings, as its callbacks run after the game window has closed.
void PlaySignNewSpotEffect(const std::string& secondAreaId, const std::string& effectTemplate) {
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  // The mask is looked up when this is called, so it does no harm if the mask is already closed.
  const auto closeMask = [] {
    if (const auto mask = PopMgr::Instance()->Find<Pop_Mask>()) mask->Close();
  };
  if (!map) return;
  // With no pin to move to, the focus callback that closes the mask would never be set up, so it
  // is closed here.
  if (!map->FindTAStorePointBySecondAreaItemId(secondAreaId)) return closeMask();
  const Ref<Slot_ViewWordMap_Map> slot = map;
  map->FocusTargetTAStoreBySecondAreaID(
      secondAreaId,
      [slot, secondAreaId, effectTemplate, closeMask] {
        // The pin is searched for again because the map may have changed or gone while the view
        // was moving.
        const auto pin = slot ? slot->FindTAStorePointBySecondAreaItemId(secondAreaId) : nullptr;
        const Ref<Node> effect = pin ? InstantiateFrom("ui", effectTemplate, pin->node()) : nullptr;
        // A missing pin or effect still closes the mask, which would otherwise stay on screen.
        if (!effect) return closeMask();
        effect->SetLocalPosition(Vector3(0, 1, 0));
        effect->SetActive(true);
        DelayCallAction::Instance()->DelayAction(2, [effect, closeMask] {
          // The effect hangs on the pin's node and may have been destroyed with it during the
          // delay.
          if (effect) Destroy(effect);
          closeMask();
        });
      },
      0.5f, false);
}

namespace {
// The other features start the game through its service.
const bool kOpenUpServiceFilled = (
    OpenUpService::play = [](const std::string& routeId) { Window_OpenUpGame::Open(routeId); }, true);
}  // namespace
