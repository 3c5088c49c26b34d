/*
 * Holds the steps of a round, each starting the next when its routine is done. Launch leads to
 * RoundChange, and an action then runs through EliminateAction, ReleaseEleSkill, FillEmpityGrid
 * and Station to ActionEnd, which goes back to RoundChange. A station stop makes a detour through
 * ReleaseStationSkill, ReleaseEleSkill and FillEmpityGrid back to Station, until no reached
 * station is left. RoundChange turns to Settlement once the round is decided. The steps pass
 * skills through the controller's queues, and write refilled cells to both the side's record and
 * the board so that a save matches the screen.
 */
#include "tourney/match/TourneyProcedures.h"

#include "core/CoroutineMgr.h"
#include "core/RandomPicks.h"
#include "data/GameSettings.h"
#include "data/goods/AwardTip.h"
#include "data/goods/GoodsItem.h"
#include "engine/render/Renderer.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyMatchRules.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyTuning.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/scene/View_Tourney.h"
#include "tourney/screens/Pop_TourneySettlement.h"
#include "tourney/screens/Pop_TourneyStationCantGo.h"
#include "tourney/screens/Pop_TourneyStationCard.h"
#include "tourney/screens/Pop_TourneyWaiteStart.h"
#include "tourney/screens/TourneyOpenArgs.h"
#include "tourney/screens/Window_Tourney.h"
#include "tourney/skills/TourneySkillBase.h"
#include "ui/UIHooks.h"
#include "ui/UIMgr.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/UITransitions.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapService.h"

namespace {

constexpr float kSceneSpeed = 6;
// A finished or abandoned round goes back to the world map, where the tourney button lives.
constexpr EGameView kBackView = EGameView::View_WordMap;

Shared<TourneyUserData> Tourney() { return GameDataMgr::_TourneyUserData(); }

// Follows the round's row to the guide and then to the guide's level. A gap anywhere on the way
// gives 0, and equal scores let the player start.
int64_t EnemyGuideScore(const TourneyInRaceUserDataArgs& run, const TourneyInRaceRoundUserDataArgs& round) {
  const auto row = GameDataMgr::TourneyCfgs()->GetTargetTourneyRoundCfg(run.tourneyCfgID(), round.cfgID());
  const auto guide = row ? GameDataMgr::TGCfgs()->GetConfig(row->TGID) : nullptr;
  const auto level = guide ? guide->GetCfgByLevel(row->TGLV) : nullptr;
  return level ? level->GetTGScore() : 0;
}

// A new round's board is drawn into its record first and built from it once, with the boards of a round taken up again.
void FillFromRecord(TourneyGridCtrl& board, const TourneySideUserDataArgs& side) {
  for (const TourneyGridUserDataArgs& record : side.gridDataL()) board.FillGridByData(record, false);
}

void CloseStationCards() {
  if (const auto pop = PopMgr::Instance()->Find<Pop_TourneyStationCard>()) pop->Close();
}

// Covers both boards while neither side may act. RefreshMaskUI uncovers the side to move when a
// later step calls it.
void ShowMasks(const Ref<Window_Tourney>& window) {
  if (!window) return;
  window->m_Tran_EnemyRoundTip->SetActive(false);
  window->m_Tran_SelfMask->SetActive(true);
  window->m_Tran_EnemyMask->SetActive(true);
  window->m_Tran_ActionPointMask->SetActive(true);
}

}  // namespace

// --- Launch

void TourneyProcedure_Launcher::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  TourneyProcedureBase::OnEnter(ctrl);
  // The cells have to exist before the records are laid into them further down.
  ctrl->self()->gridCtrl()->SpawnGrid();
  ctrl->enemy()->gridCtrl()->SpawnGrid();

  const auto run = Tourney()->inRaceData();
  if (!run) return;
  // A round already under way is taken up again; only without one is the next round fetched.
  auto round = run->GetCurCompeteData();
  if (!round) round = run->GetNextCompeteData();
  if (!round) return;
  if (round->status() == ETourneyRoundStatus::NotPlayed) Tourney()->ChangeStatus(round, ETourneyRoundStatus::UnderWay);
  m_RoundData = round;
  // The scenery first: its art is made on the pixel workers while the boards are set up.
  if (ctrl->view) ctrl->view->SetTheme();

  const int64_t selfScore = GameDataMgr::_TGUserData()->GetTGScore(round->playerTGID());
  const int64_t enemyScore = EnemyGuideScore(*run, *round);
  const auto row = GameDataMgr::TourneyCfgs()->GetTargetTourneyRoundCfg(run->tourneyCfgID(), round->cfgID());
  // Each side is checked on its own, since the record is saved after each one. A game left between
  // the two saves comes back with the player's side kept and only the enemy's drawn. A side that
  // exists keeps its points, targets and board.
  if (!round->selfData()) {
    auto side = MakeShared<TourneySideUserDataArgs>(false);
    side->SetActionPoint(TourneyMatchRules::StartActionPoints(false, selfScore, enemyScore));
    side->SetTarget(round->CaluteTargetByTG(run->tourneyCfgID(), round->playerTGID(),
                                            GameDataMgr::_TGUserData()->GetTGLv(round->playerTGID())));
    Tourney()->SetRoundPlayerData(round, side);
    ctrl->self()->gridCtrl()->DrawNewBoard(round->competeTourneyTAStoreID(), *side);
    Tourney()->SaveData();
  }
  if (!round->enemyData()) {
    auto side = MakeShared<TourneySideUserDataArgs>(true);
    side->SetActionPoint(TourneyMatchRules::StartActionPoints(true, selfScore, enemyScore));
    // Without a row for the round there is no guide to work the targets out from, so the enemy
    // gets an empty set.
    side->SetTarget(row ? round->CaluteTargetByTG(run->tourneyCfgID(), row->TGID, row->TGLV) : TourneyEleCounts());
    Tourney()->SetRoundEnemyData(round, side);
    ctrl->enemy()->gridCtrl()->DrawNewBoard(round->competeTourneyTAStoreID(), *side);
    Tourney()->SaveData();
  }
  FillFromRecord(*ctrl->self()->gridCtrl(), *round->selfData());
  FillFromRecord(*ctrl->enemy()->gridCtrl(), *round->enemyData());

  for (const Ref<TourneyEliminatePlayer>& panel : {ctrl->self(), ctrl->enemy()}) {
    panel->RefreshBaseInfoUI();
    panel->RefreshTargetUI();
  }
  // Called through m_Self because the station marks exist on the player's panel only, not on the
  // base class.
  ctrl->m_Self->RefreshStationUI();
  ctrl->self()->RefreshProgressUI();
  ctrl->enemy()->RefreshProgressUI();
  // The boards and panels are filled in: their art is made while the cars and the first popup are set up.
  if (ctrl->window) Renderer::Foresee(*ctrl->window->node());
  if (ctrl->view) {
    ctrl->view->SetEnemyCar();
    ctrl->view->SetSelfCar();
  }
  // Started last, so the boards, panels and cars are set up before the start popup opens.
  Run(IWaiteStart());
}

// Holds the scene still until the player closes the start popup, then sets it moving and begins
// the first turn.
Routine TourneyProcedure_Launcher::IWaiteStart() {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  if (ctrl->view) {
    ctrl->view->ChangeSceneMoveSpeed(0);
    ctrl->view->StationStartWaite();
    ctrl->view->SetLauncherCarPos();
  }
  // Without a window the start counts as the first one.
  const bool first = ctrl->window ? ctrl->window->isFirstStart : true;
  Pop_TourneyWaiteStart::Open(Common_StringArgs{first ? "1" : "0"});
  // The popup is opened before the transition is lifted, so it is in place when the scene comes
  // into view.
  UITransitions::Instance()->Hide();
  if (ctrl->window) ctrl->window->m_Tran_EnemyRoundTip->SetActive(false);
  // The popup gives no callback here; its absence from the popup manager is the sign to go on.
  co_await WaitUntil([] { return !PopMgr::Instance()->Find<Pop_TourneyWaiteStart>(); });
  if (ctrl->view) {
    ctrl->view->ChangeSceneMoveSpeed(kSceneSpeed);
    ctrl->view->StationStartOut();
    ctrl->view->SetClickStartCarPos();
  }
  ctrl->StartProcedure<TourneyProcedure_RoundChange>();
}

// --- RoundChange

void TourneyProcedure_RoundChange::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  TourneyProcedureBase::OnEnter(ctrl);
  if (ctrl->window) ctrl->window->ChangeEliminateAreaCanvasOrder(1000);
  // Counts and waiting skills belong to a single action and must not carry over into the next one.
  ctrl->curEliminateInfoDic = {};
  ctrl->curWaiteReleaseEleSkillL = {};
  ctrl->curWaiteReleaseStationSkillL = {};
  // Tested before a turn is given out, so a decided round goes to its settlement even if a side
  // still has points. The test also stores the result that Settlement reads.
  if (ctrl->CheckCompeteIsEnd()) return ctrl->StartProcedure<TourneyProcedure_Settlement>();

  OptionalRef<TourneyEliminatePlayer> turn;
  if (m_RoundData) {
    // Neither side with a move is what a save cut between spending a move and handing over leaves; the turn then goes
    // to the player, as at the end of the rival's, rather than to nobody.
    if (TourneyMatchRules::NextTurn(*m_RoundData->selfData(), *m_RoundData->enemyData()) ==
        TourneyMatchRules::Turn::None) {
      // With 0 points on both sides the enemy counts as used up, so the player is set to 2 and the
      // second NextTurn returns Self.
      TourneyMatchRules::HandOver(*m_RoundData->enemyData(), *m_RoundData->selfData());
    }
    switch (TourneyMatchRules::NextTurn(*m_RoundData->selfData(), *m_RoundData->enemyData())) {
      case TourneyMatchRules::Turn::Enemy:
        turn = ctrl->enemy();
        break;
      case TourneyMatchRules::Turn::Self:
        turn = ctrl->self();
        break;
      case TourneyMatchRules::Turn::None:
        break;
    }
  }
  // Starting the next step stops this one's routine, so it is started first.
  Run(ICarPos());
  // The popup appears only when the move passes to the other side. A side starting with 2 points
  // has 1 left after its first action, stays the side to move and goes straight on. Init leaves no
  // side set, so the first turn of a round is announced.
  if (turn != ctrl->curRoundPlayer) {
    ctrl->curRoundPlayer = turn;
    ctrl->RefreshMaskUI();
    ctrl->OpenRoundChangePop(false, Keep(ctrl, [ctrl] { ctrl->StartProcedure<TourneyProcedure_EliminateAction>(); }));
  } else {
    ctrl->RefreshMaskUI();
    ctrl->StartProcedure<TourneyProcedure_EliminateAction>();
  }
}

Routine TourneyProcedure_RoundChange::ICarPos() {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  if (!ctrl->view) co_return;
  co_await ctrl->view->SetRoundChangeCarPos();
  // The view is looked up again because it may have gone while the cars were moving.
  if (ctrl->view) ctrl->view->ChangeSceneMoveSpeed(kSceneSpeed);
}

// --- EliminateAction

void TourneyProcedure_EliminateAction::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  TourneyProcedureBase::OnEnter(ctrl);
  // Taps stay shut out until the routine has found that the board holds a group to clear.
  canEliminateFlag = false;
  ctrl->RefreshMaskUI();
  m_ElimiteGridL.clear();
  Run(IEliminateAction());
}

// Waits for a group of more than two cells in m_ElimiteGridL, spends a point and clears the group.
// The player fills the list through OnEleTapped and the enemy through IEnemyChooseEle, so both
// share the rest of the routine.
Routine TourneyProcedure_EliminateAction::IEliminateAction() {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  const Ref<TourneyEliminatePlayer> panel = ctrl->curRoundPlayer.Get();
  const auto side = ctrl->curSideData();
  if (!panel || !side) co_return;
  // A board with no move is redrawn and costs no point. The side still has at least 1, so HandOver
  // in ActionEnd gives nothing away and the same side gets the move again.
  if (!panel->gridCtrl()->CheckHaveAnyEliminateEle()) {
    co_await INotEliminate();
    co_return ctrl->StartProcedure<TourneyProcedure_ActionEnd>();
  }
  canEliminateFlag = true;
  if (panel->isEnemy()) co_await IEnemyChooseEle();
  co_await WaitUntil([this] { return m_ElimiteGridL.size() > 2; });
  // Closed before the next wait, so that taps during the clearing cannot replace the list in use.
  canEliminateFlag = false;
  // Two points become 1 and then 0, and 0 is what makes HandOver pass the move on. The point goes
  // before the clearing, so the panel shows the cost at once.
  side->SetActionPoint(std::max<int64_t>(side->actionPoint() - 1, 0));
  panel->RefreshActionPointUI();
  co_await ctrl->IEliminate(m_ElimiteGridL, side, panel, true);
  ctrl->StartProcedure<TourneyProcedure_ReleaseEleSkill>();
}

Routine TourneyProcedure_EliminateAction::IEnemyChooseEle() {
  // The enemy holds back while a guide sequence is on the screen, and then pauses so that its move
  // can be followed.
  co_await WaitUntil([] { return !UIHooks::IsGuiding(); });
  co_await WaitSeconds(static_cast<float>(Tuning<TourneyTuning>()->TourneyEliminateIntv));
  // Side and panel are read after the waits, not before, so the choice is made from what is
  // current then.
  const Ref<TourneyEliminatePlayer> panel = m_ProcedureCtrl->curRoundPlayer.Get();
  const auto side = m_ProcedureCtrl->curSideData();
  if (!panel || !side) co_return;
  const auto board = panel->gridCtrl();
  SetElimiteGrid(board->ToGrids(ChooseTourneyEnemyGroup(board->board(), *side)));
}

// Redraws every cell, one whole board a frame, until the board holds a group that can be cleared.
// The board is drawn at least once, as the caller has already found it without a move.
Routine TourneyProcedure_EliminateAction::INotEliminate() {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  const Ref<TourneyGridCtrl> board = ctrl->curRoundPlayer->gridCtrl();
  const auto side = ctrl->curSideData();
  do {
    for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
      const TourneyGridUserDataArgs record = board->ReSpawnGridData(m_RoundData->competeTourneyTAStoreID(), pos);
      // Record and board get the same draw, so the save after the loop holds what is on the
      // screen.
      side->SetGridData(record);
      board->FillGridByData(record, true);
    }
    co_await NextFrame();
  } while (!board->CheckHaveAnyEliminateEle());
  // Saved only after the loop, so a board drawn along the way without a move is not stored by this
  // step.
  Tourney()->SaveData();
  UIMgr::ShowMessageCenter("Window_Tourney_1001", 1);
  co_await WaitSeconds(1);
}

// --- ReleaseEleSkill

void TourneyProcedure_ReleaseEleSkill::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  TourneyProcedureBase::OnEnter(ctrl);
  Run(IRelease());
}

Routine TourneyProcedure_ReleaseEleSkill::IRelease() {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  // Skills that the released ones free join the queue and go in the same pass.
  while (!ctrl->curWaiteReleaseEleSkillL.empty()) {
    // This handle keeps the skill alive while its routine runs, as the queue lets go of it on the
    // next line. Taking it off first also leaves the queue holding only what is still to come.
    const Shared<TourneySkillEleBase> skill = ctrl->curWaiteReleaseEleSkillL.front();
    ctrl->curWaiteReleaseEleSkillL.pop_front();
    co_await skill->IRelease();
    co_await NextFrame();
  }
  co_await NextFrame();
  // Goes on to the refill even when no skill was waiting, because the match itself has emptied
  // cells.
  ctrl->StartProcedure<TourneyProcedure_FillEmpityGrid>();
}

// --- ReleaseStationSkill

void TourneyProcedure_ReleaseStationSkill::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  TourneyProcedureBase::OnEnter(ctrl);
  Run(IRelease());
}

// Releases one skill per pass, so the board is settled and refilled before the next one works on
// it. With two cards waiting, the first is released, ReleaseEleSkill and FillEmpityGrid follow,
// and FillEmpityGrid comes back here for the second. An empty queue, as after a station without
// cards, simply passes through.
Routine TourneyProcedure_ReleaseStationSkill::IRelease() {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  if (!ctrl->curWaiteReleaseStationSkillL.empty()) {
    const Shared<TourneySkillStationBase> skill = ctrl->curWaiteReleaseStationSkillL.front();
    ctrl->curWaiteReleaseStationSkillL.pop_front();
    co_await skill->IRelease();
    // The station's popup stays while its cards work.
    if (ctrl->curWaiteReleaseStationSkillL.empty()) CloseStationCards();
  }
  co_await NextFrame();
  ctrl->StartProcedure<TourneyProcedure_ReleaseEleSkill>();
}

// --- FillEmpityGrid

void TourneyProcedure_FillEmpityGrid::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  TourneyProcedureBase::OnEnter(ctrl);
  Run(IFill());
}

// Moves the remaining pieces first and fills the gaps afterwards. Both parts work on the board of
// the side to move.
Routine TourneyProcedure_FillEmpityGrid::IFill() {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  const Ref<TourneyEliminatePlayer> panel = ctrl->curRoundPlayer.Get();
  const Ref<TourneyGridCtrl> board = panel->gridCtrl();
  const auto side = ctrl->curSideData();
  const float speed = panel->isEnemy() ? 2 : 4;
  auto moving = MakeShared<int>(0);
  for (const Ref<Sol_TourneyGrid>& cell : board->GetAllNeedMoveEleGrid()) {
    // Counted before the move starts, so a piece that arrives at once still takes the counter from
    // 1 back to 0. The counter may touch 0 between two pieces, which is harmless as it is read
    // only after the loop.
    ++*moving;
    cell->MoveElePosInCurGrid(Keep(cell, [moving] { --*moving; }), speed);
    co_await NextFrame();
  }
  co_await WaitUntil([moving] { return *moving <= 0; });
  co_await NextFrame();
  // Asked for only now, since the moves change which cells are empty.
  for (const Ref<Sol_TourneyGrid>& cell : board->GetAllEmptyGrid()) {
    const TourneyGridUserDataArgs record = board->ReSpawnGridData(m_RoundData->competeTourneyTAStoreID(), cell->v2I);
    side->SetGridData(record);
    board->FillGridByData(record, true);
  }
  // A player who quits now finds the board as it stands.
  Tourney()->SaveData();
  co_await NextFrame();
  co_await NextFrame();
  // Cards still waiting from the last station go before the search for a new one, so two stations'
  // skills do not mix in the queue.
  if (!ctrl->curWaiteReleaseStationSkillL.empty())
    co_return ctrl->StartProcedure<TourneyProcedure_ReleaseStationSkill>();
  co_await NextFrame();
  ctrl->StartProcedure<TourneyProcedure_Station>();
}

// --- Station

void TourneyProcedure_Station::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  TourneyProcedureBase::OnEnter(ctrl);
  Run(IStationWaite());
}

// Looks at the side to move only; the other side's progress and visits play no part.
Shared<TourneyStationUserDataArgs> TourneyProcedure_Station::GetNextInStation() const {
  const auto side = m_ProcedureCtrl->curSideData();
  if (!side || !m_RoundData) return nullptr;
  return TourneyMatchRules::NextStation(m_RoundData->stationDataL(), side->GetTargetProgress(), side->isEnemy());
}

// Tells whether the player may use a station: a spot needs its route signed, a service a level
// above 0. The enemy is not put to this test.
bool TourneyProcedure_Station::CheckStationCanIn(const TourneyStationUserDataArgs& station) {
  const auto routes = GameDataMgr::_RouteUserData();
  switch (station.stationType()) {
    case ETourneyStationType::Spot:
      return routes->CheckRouteIsSign(station.cfgID());
    case ETourneyStationType::Service:
      return routes->GetSpotServiceLv(station.cfgID()) > 0;
  }
  return false;
}

// Serves one station per entry. The next reached one is found when the cycle comes back here, and
// when none is left the action ends.
Routine TourneyProcedure_Station::IStationWaite() {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  // A decided round skips its stations. It still passes through ActionEnd, which saves both
  // boards, and RoundChange then sends it to Settlement.
  if (ctrl->CheckCompeteIsEnd()) co_return ctrl->StartProcedure<TourneyProcedure_ActionEnd>();
  const auto station = GetNextInStation();
  if (!station) co_return ctrl->StartProcedure<TourneyProcedure_ActionEnd>();
  const bool isService = station->stationType() == ETourneyStationType::Service;
  if (ctrl->view) {
    ctrl->view->SetInStationStartPos();
    isService ? ctrl->view->StationServicceEnter(station->cfgID()) : ctrl->view->StationSpotEnter(station->cfgID());
  }
  co_await WaitSeconds(1);
  if (ctrl->view) ctrl->view->SetInStationEndPos();
  if (!ctrl->isSelfTurn()) {
    co_await IWaiteEnemyChoose(station);
    // Without the mark NextStation would return the same station on the next entry, and the action
    // would not end. It is set after the choice is over.
    station->SetEnemyIsTrriger();
  } else if (CheckStationCanIn(*station)) {
    co_await IWaiteSelfChoose(station);
    station->SetSelfIsTrriger();
  } else {
    // A closed station offers no cards but is marked as visited all the same, so the player is
    // told about it once and drives on.
    Pop_TourneyStationCantGo::Open(Common_GeneralArgs{OpenData(station)});
    co_await WaitUntil([] { return !PopMgr::Instance()->Find<Pop_TourneyStationCantGo>(); });
    if (ctrl->view) {
      isService ? ctrl->view->StationServicceOut(station->cfgID()) : ctrl->view->StationSpotOut(station->cfgID());
      ctrl->view->SetOutStationStartPos();
    }
    station->SetSelfIsTrriger();
  }
  // Taken whether or not a card was chosen; with an empty queue the chain runs through to Station
  // again and looks for the next stop.
  ctrl->StartProcedure<TourneyProcedure_ReleaseStationSkill>();
}

Routine TourneyProcedure_Station::IWaiteSelfChoose(Shared<TourneyStationUserDataArgs> station) {
  co_await WaitSeconds(0.1f);
  // A station without cards for the player opens no popup and is left straight away.
  if (!station->selfStationSkillIDL().empty()) {
    ShowMasks(m_ProcedureCtrl->window.Get());
    co_await IWaiteChoice(Pop_TourneyStationCardOpenArgs{true, true, station, station->selfStationSkillIDL()}, false);
  }
  StationOut(*station);
}

Routine TourneyProcedure_Station::IWaiteEnemyChoose(Shared<TourneyStationUserDataArgs> station) {
  if (!station->enemyStationSkillIDL().empty()) {
    // The enemy is shown a single card, drawn at random from its list, and has no choice to make
    // beyond that.
    const std::string card = _GetRandElement(station->enemyStationSkillIDL());
    co_await IWaiteChoice(Pop_TourneyStationCardOpenArgs{false, false, station, {card}}, true);
  }
  StationOut(*station);
}

// Opens the card popup and waits until a choice is made. Chosen cards become skills in the
// controller's queue, which ReleaseStationSkill works off later. If the popup does not open, the
// station ends without a skill.
Routine TourneyProcedure_Station::IWaiteChoice(Pop_TourneyStationCardOpenArgs args, bool pickAtOnce) {
  const Ref<Pop_TourneyStationCard> pop = Pop_TourneyStationCard::Open(args);
  if (!pop) co_return;
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  // Set before the automatic pick below, so that the enemy's choice finds the callback in place.
  pop->SetOnSelectCall(Keep(ctrl, [ctrl](std::vector<Ref<Sol_TourneyStationCard>> cards) {
    for (const Ref<Sol_TourneyStationCard>& card : cards) {
      TourneyWaitReleaseStationSkillInfo info;
      info.skillID = card->skillID;
      // The skill keeps hold of its card, which is why the popup stays open until the queue has
      // been worked off.
      info.releaseCard = card;
      ctrl->AddWaiteReleaseStationSkill(info);
    }
  }));
  if (pickAtOnce && !pop->stationCardL.empty()) pop->SelectCard(pop->stationCardL.front());
  // Also ends when the popup is gone without a choice; waiting for hasChosen alone would then hang
  // the turn.
  co_await WaitUntil([pop] { return !pop || pop->hasChosen(); });
  // A choice that made no skill has nothing to show the popup for.
  if (ctrl->curWaiteReleaseStationSkillL.empty()) CloseStationCards();
}

void TourneyProcedure_Station::StationOut(const TourneyStationUserDataArgs& station) {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  if (!ctrl->view) return;
  ctrl->view->SetOutStationStartPos();
  station.stationType() == ETourneyStationType::Service ? ctrl->view->StationServicceOut(station.cfgID())
                                                        : ctrl->view->StationSpotOut(station.cfgID());
}

// --- ActionEnd

void TourneyProcedure_ActionEnd::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  TourneyProcedureBase::OnEnter(ctrl);
  const auto current = ctrl->curSideData();
  if (m_RoundData && current) {
    // The other side is worked out from the record that has just moved. If the enemy is down to 0
    // the player is set to 2; if it still has 1, nothing changes and it moves again.
    TourneyMatchRules::HandOver(*current, current->isEnemy() ? *m_RoundData->selfData() : *m_RoundData->enemyData());
    // Both boards are written back, not just the mover's, and saved together with the handover, so
    // a round taken up again has matching boards and points.
    m_RoundData->enemyData()->SetGridData(ctrl->enemy()->gridCtrl()->ToRecords());
    m_RoundData->selfData()->SetGridData(ctrl->self()->gridCtrl()->ToRecords());
    Tourney()->SaveData();
  }
  if (ctrl->curRoundPlayer) ctrl->curRoundPlayer->RefreshActionPointUI();
  Run(INext());
}

Routine TourneyProcedure_ActionEnd::INext() {
  // Leaves a moment to see the outcome of the action before the next turn begins.
  co_await WaitSeconds(1);
  m_ProcedureCtrl->StartProcedure<TourneyProcedure_RoundChange>();
}

// --- Settlement

void TourneyProcedure_Settlement::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  TourneyProcedureBase::OnEnter(ctrl);
  m_GetAwardsL.clear();
  Run(IWaiteSettlement());
}

Routine TourneyProcedure_Settlement::IWaiteSettlement() {
  const Ref<TourneyProcedureCtrl> ctrl = m_ProcedureCtrl;
  ShowMasks(ctrl->window.Get());
  if (ctrl->view) ctrl->view->SetGameEndStartPos();
  // Anything but a stored win, a missing round included, is settled as a loss.
  const bool won = m_RoundData && m_RoundData->result() == ETourneyRoundResult::Won;
  // A win takes two seconds before the closing popup, a loss one.
  if (won) co_await WaitSeconds(1);
  if (ctrl->view) ctrl->view->StationEndEnter();
  co_await WaitSeconds(1);
  // The closing popup calls back when its animation ends, and that opens the win or lose popup.
  // The call does not wait, so the scene is brought to a stop below while the popup plays.
  ctrl->OpenRoundChangePop(true, won ? Keep(this, &TourneyProcedure_Settlement::OpenWinPop)
                                     : Keep(this, &TourneyProcedure_Settlement::OpenLosePop));
  if (ctrl->view) {
    ctrl->view->ChangeSceneMoveSpeed(0);
    ctrl->view->SetGameEndEndPos();
  }
}

void TourneyProcedure_Settlement::OpenWinPop() {
  const auto pop = Pop_TourneySettlement::Open();
  if (!pop) return;
  // The award callback stores the goods, and the completion callback shows them, so the goods have
  // to come in before the round is completed for the tip to list them.
  pop->SetOnWinCompleteCurRoundCall(Keep(this, &TourneyProcedure_Settlement::OnWinCompleteCurRound))
      .SetOnGetAwardCall(Keep(this, &TourneyProcedure_Settlement::OnGetAward));
}

void TourneyProcedure_Settlement::OpenLosePop() {
  const auto pop = Pop_TourneySettlement::Open();
  if (!pop) return;
  pop->SetOnAdReStartCall(Keep(this, &TourneyProcedure_Settlement::OnLoseRestart))
      .SetOnLoseAbandonCall(Keep(this, &TourneyProcedure_Settlement::OnLoseAbandon));
}

void TourneyProcedure_Settlement::OnGetAward(std::vector<GoodsItem> goods) { m_GetAwardsL = std::move(goods); }

void TourneyProcedure_Settlement::OnWinCompleteCurRound() {
  BackToMap();
  // Runs under a key of its own, because BackToMap has just removed the step's routine and OnExit
  // removes that same key again. The goods are handed over as a copy, so the routine needs nothing
  // from the step.
  CoroutineMgr::Instance()->AddCoroutine(m_HashCode + "AwardTip", IWaiteShowAwardTip(m_GetAwardsL));
}

Routine TourneyProcedure_Settlement::IWaiteShowAwardTip(std::vector<GoodsItem> goods) {
  // The tip belongs on the map, so it waits until the map has the focus. With no goods it ends
  // without showing anything.
  co_await WaitUntil([] { return ScenesNavigation::IsFocused(kBackView); });
  if (!goods.empty()) ShowAwardTip(goods);
}

// Resets the round's record and enters the launch step again, which draws new sides where the
// record has none.
void TourneyProcedure_Settlement::OnLoseRestart() {
  if (!m_RoundData) return;
  Tourney()->RestartRound(m_RoundData);
  m_RoundData->SetStationDataL(TourneyInRaceRoundUserDataArgs::Stations(m_RoundData->stationDataL()));
  m_ProcedureCtrl->StartProcedure<TourneyProcedure_Launcher>();
}

void TourneyProcedure_Settlement::OnLoseAbandon() {
  // Gives up the whole run, not just the lost round.
  Tourney()->DeleteInRaceData();
  BackToMap();
}

void TourneyProcedure_Settlement::BackToMap() {
  // No next step follows here to end this one, so its routine is removed by hand before the map is
  // shown.
  CoroutineMgr::Instance()->RemoveCoroutine(m_HashCode);
  WorldMapService::Show();
}
