/*
 * Drives a round by holding one current step and swapping it for the next, and offers the steps
 * the work they share. A step's routine is registered under the step's own key, so leaving the
 * step ends the routine. The counts of the last match, the two queues of waiting skills and the
 * side to move live on the controller, because they must outlast the step that fills them. Taps on
 * pieces come in through OnEleTapped and reach the current step only while it accepts a choice.
 * Init must run before a round, as it finds the window and the view and starts the launch step.
 */
#include "tourney/match/TourneyProcedureCtrl.h"

#include "core/CoroutineMgr.h"
#include "core/Log.h"
#include "hall/model/SlotTypes.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "tourguides/model/TGCfgs.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedures.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/scene/View_Tourney.h"
#include "tourney/screens/Pop_TourneyRoundChange.h"
#include "tourney/screens/TourneyOpenArgs.h"
#include "tourney/screens/Window_Tourney.h"
#include "tourney/skills/TourneySkillBase.h"
#include "ui/UIMgr.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"

REGISTER(TourneyProcedureCtrl)

void TourneyProcedureBase::OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) {
  // The key must be set before Run is called, so an overriding OnEnter calls this one first. The
  // launch step gets no round here, because it may first have to put the next one under way; it
  // sets m_RoundData itself.
  m_ProcedureCtrl = ctrl;
  m_HashCode = std::to_string(GetHashCode());
  if (type() != ETourneyProcedureType::Launch) m_RoundData = ctrl->round();
}

void TourneyProcedureBase::OnExit() { CoroutineMgr::Instance()->RemoveCoroutine(m_HashCode); }

void TourneyProcedureBase::Run(Routine routine) {
  CoroutineMgr::Instance()->AddCoroutine(m_HashCode, std::move(routine));
}

void TourneyProcedureCtrl::OnDestroyed() {
  // Stops the step's routine before the panels and boards it works on go away with the controller.
  if (m_CurProcedure) m_CurProcedure->OnExit();
  m_CurProcedure = nullptr;
  Base::OnDestroyed();
}

void TourneyProcedureCtrl::Init() {
  window = WindowMgr::Instance()->Find<Window_Tourney>();
  view = ViewMgr::Instance()->Find<View_Tourney>("View_Tourney");
  // The old step is ended before the queues are emptied, so its routine cannot add to them
  // afterwards.
  if (m_CurProcedure) m_CurProcedure->OnExit();
  m_CurProcedure = nullptr;
  curEliminateInfoDic.clear();
  curWaiteReleaseEleSkillL.clear();
  curWaiteReleaseStationSkillL.clear();
  curRoundPlayer = nullptr;
  StartProcedure<TourneyProcedure_Launcher>();
  // IEliminate waits for this list to be empty, so an icon left over from an earlier round would
  // hold up the first match.
  m_FlyTargetL.clear();
}

void TourneyProcedureCtrl::StartProcedure(std::shared_ptr<TourneyProcedureBase> next) {
  if (m_CurProcedure) m_CurProcedure->OnExit();
  Log::i("TourneyProcedure", "Enter=>TourneyProcedure_" + std::string(EnumName(next->type())));
  // The new step is made current before it is entered, because OnEnter may itself start another
  // step, as RoundChange does for a decided round. The nested call then ends the right step.
  m_CurProcedure = next;
  next->OnEnter(Ref<TourneyProcedureCtrl>(this));
}

OptionalRef<TourneySkillCtrl> TourneyProcedureCtrl::skillCtrl() const {
  return node()->GetComponent<TourneySkillCtrl>();
}

void TourneyProcedureCtrl::AddWaiteReleaseEleSkill(const TourneyWaitReleaseEleSkillInfo& info) {
  const auto skills = skillCtrl();
  if (!skills) return;
  if (auto skill = skills->SpawnAEleSkill(info)) curWaiteReleaseEleSkillL.push_back(std::move(skill));
}

void TourneyProcedureCtrl::AddWaiteReleaseStationSkill(const TourneyWaitReleaseStationSkillInfo& info) {
  const auto skills = skillCtrl();
  if (!skills) return;
  if (auto skill = skills->SpawnAStationSkill(info)) curWaiteReleaseStationSkillL.push_back(std::move(skill));
}

TourneyInRaceUserDataArgs::Round TourneyProcedureCtrl::round() const {
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  return run ? run->GetCurCompeteData() : nullptr;
}

Ref<TourneyEliminatePlayer> TourneyProcedureCtrl::self() const { return m_Self; }
Ref<TourneyEliminatePlayer> TourneyProcedureCtrl::enemy() const { return m_Enemy; }

// Also false while no side has the move, so a false result alone does not mean that it is the
// enemy's turn.
bool TourneyProcedureCtrl::isSelfTurn() const { return curRoundPlayer && !curRoundPlayer->isEnemy(); }

Shared<TourneySideUserDataArgs> TourneyProcedureCtrl::curSideData() const {
  const auto current = round();
  if (!current || !curRoundPlayer) return nullptr;
  return curRoundPlayer->isEnemy() ? current->enemyData() : current->selfData();
}

// Each cell reports back through a callback, and the routine waits for as many reports as there
// are cells, then for the last icon to land. The tallies are shared objects because the callbacks
// can run after the loop has moved on. Three cells of one type give a count of 3 for that type,
// added to the side's record in one go.
Routine TourneyProcedureCtrl::IEliminate(std::vector<Ref<Sol_TourneyGrid>> cells, Shared<TourneySideUserDataArgs> side,
                                         Ref<TourneyEliminatePlayer> panel, bool setCurEliminate) {
  MAudioMgr::Instance()->PlaySound("SoundEffect_MatchGame_Match");
  auto counts = MakeShared<TourneyEleCounts>();
  auto reported = MakeShared<int>(0);
  for (const Ref<Sol_TourneyGrid>& cell : cells) {
    if (!cell) {
      // An empty entry will send no report, so it is counted here; otherwise the wait for the
      // total would not end.
      ++*reported;
      continue;
    }
    cell->EliminateEle(Bind(this, [this, counts, reported, side](int type, std::string, Ref<Sol_TourneyGrid> grid) {
      const auto eleType = static_cast<ETourneyEleType>(type);
      (*counts)[eleType] += 1;
      ++*reported;
      if (side->CheckIsTargetType(eleType)) FlyTargetFromGrid(grid, type, {});
    }));
    co_await NextFrame();
  }
  const int total = static_cast<int>(cells.size());
  co_await WaitUntil([reported, total] { return *reported >= total; });
  co_await WaitUntil([this] { return m_FlyTargetL.empty(); });
  // Only a caller passing true replaces the counts kept for the current action; the side's record
  // is raised either way.
  if (setCurEliminate) curEliminateInfoDic = *counts;
  side->AddEliminate(*counts);
  panel->RefreshTargetUI();
  panel->TweenProgressUI();
}

// The board that the cell belongs to, not the side whose turn it is, picks the target panel and
// the layer the icon flies on. Without a target of that property nothing flies and the callback
// runs at once.
void TourneyProcedureCtrl::FlyTargetFromGrid(const Ref<Sol_TourneyGrid>& cell, int property, Action<> arrived) {
  const Ref<TourneyEliminatePlayer> panel = cell->isSelfGrid() ? self() : enemy();
  const auto target = panel->GetTargetSol(property);
  if (!target) return arrived();
  const Ref<Node> parent = cell->isSelfGrid() ? m_FlyTargetSelfContent : m_FlyTargetEnemyContent;
  const Ref<Sol_TourneyFlyTarget> icon = Instantiate(m_FlyTargetPre, parent);
  icon->node()->SetLocalScale(1);
  icon->SetActive(true);
  // Listed before the flight starts, so that IEliminate waits for it and the landing callback
  // finds it to remove.
  m_FlyTargetL.push_back(icon);
  icon->Init(cell, target.Get(), property);
  icon->FlyToTarget(Bind(this, [this, icon, arrived] {
    // Taken off the list first, so the callback already sees the flight as over.
    std::erase(m_FlyTargetL, icon);
    arrived();
  }));
}

bool TourneyProcedureCtrl::CheckCompeteIsEnd() {
  const auto current = round();
  if (!current || !current->selfData() || !current->enemyData()) return false;
  // The enemy is tested first, so a round in which both sides reach 1 is lost, as in
  // TourneyMatchRules::Decide.
  if (current->enemyData()->GetTargetProgress() >= 1) {
    current->SetResult(ETourneyRoundResult::Lost);
    return true;
  }
  if (current->selfData()->GetTargetProgress() >= 1) {
    current->SetResult(ETourneyRoundResult::Won);
    return true;
  }
  return false;
}

// The callback carries the turn cycle on, so it is also called, at once, when there is no round,
// no run or no popup.
void TourneyProcedureCtrl::OpenRoundChangePop(bool isInEnd, Action<> callback) {
  const auto current = round();
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  if (!current || !run) return callback();
  // At the end the popup shows the winner, with any result but Lost counting as the player's;
  // during play it shows the side to move.
  const bool showSelf = isInEnd ? current->result() != ETourneyRoundResult::Lost : isSelfTurn();
  Pop_TourneyRoundChangeOpenArgs args;
  args.m_IsEnemyRound = !showSelf;
  args.m_IsInEnd = isInEnd;
  int64_t level = 0;
  if (showSelf) {
    const auto guide = GameDataMgr::TGCfgs()->GetConfig(current->playerTGID());
    args.m_RoleID = guide ? guide->RoleID : "";
    const std::string station = GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID(EnumName(ESlotViewMain::Station));
    level = GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(station);
  } else {
    args.m_RoleID = current->competeRoleID();
    const auto cup = GameDataMgr::TourneyCfgs()->GetConfig(run->tourneyCfgID());
    const auto agency = cup ? cup->GetTargetEnemyTACfg(current->competeTAID()) : nullptr;
    level = agency ? agency->VehicleLv : 0;
  }
  // A guide's side without a known vehicle level gives 0 above and is shown as level 1.
  args.m_VehicleLv = std::max<int64_t>(level, 1);
  const Ref<Pop_TourneyRoundChange> pop = Pop_TourneyRoundChange::Open(args);
  if (!pop) return callback();
  const auto close = [callback](Ref<Pop_TourneyRoundChange> shown) {
    shown->Close();
    callback();
  };
  if (isInEnd) {
    pop->SetOnInEndAnimEndCall(Keep(this, close));
    pop->PlayAnim("Pop_TourneyRoundChange_GameEnd", 0);
  } else {
    pop->SetOnRoundChangedAnimEndCall(Keep(this, close));
    pop->PlayAnim("Pop_TourneyRoundChange_RoundChange", 0);
  }
}

// With no side to move the enemy's half is lit, as selfTurn is false, but the enemy's round tip
// stays hidden. Switching off the action point mask also undoes what ShowMasks put up during a
// station or settlement.
void TourneyProcedureCtrl::RefreshMaskUI() {
  if (!window) return;
  const bool selfTurn = isSelfTurn();
  window->m_Tran_SelfActionPoint->SetActive(selfTurn);
  window->m_Tran_SelfHighlight->SetActive(selfTurn);
  window->m_Tran_SelfMask->SetActive(!selfTurn);
  window->m_Tran_EnemyActionPoint->SetActive(!selfTurn);
  window->m_Tran_EnemyHighlight->SetActive(!selfTurn);
  window->m_Tran_EnemyMask->SetActive(selfTurn);
  const bool launching = m_CurProcedure && m_CurProcedure->type() == ETourneyProcedureType::Launch;
  window->m_Tran_EnemyRoundTip->SetActive(!selfTurn && curRoundPlayer && !launching);
  window->m_Tran_ActionPointMask->SetActive(false);
  if (curRoundPlayer) curRoundPlayer->RefreshActionPointUI();
}

// The checks run from the general to the particular, so the player gets the message that fits:
// wrong board first, then wrong turn, then busy at a station. Taps during the other steps are
// dropped silently.
void TourneyProcedureCtrl::OnEleTapped(const Ref<Sol_TourneyEleCell>& piece) {
  if (!piece->gridCtrl->isSelfGridCtrl()) return UIMgr::ShowMessageCenter("Window_Tourney_1004", 1);
  if (!isSelfTurn()) return UIMgr::ShowMessageCenter("Window_Tourney_1002", 1);
  if (!m_CurProcedure) return;
  if (m_CurProcedure->type() == ETourneyProcedureType::Station) {
    return UIMgr::ShowMessageCenter("Window_Tourney_1005", 1);
  }
  if (m_CurProcedure->type() != ETourneyProcedureType::EliminateAction) return;
  auto& action = static_cast<TourneyProcedure_EliminateAction&>(*m_CurProcedure);
  // The flag is down before the step has checked the board and again once a group is taken, so a
  // second tap cannot swap the group being cleared.
  if (!action.canEliminateFlag || !piece->curInGrid) return;
  const auto group = piece->gridCtrl->GetSameConnectCanEliminateCellGrid(piece->curInGrid.Get());
  // More than two cells is also what the step's routine waits for; a smaller group would leave it
  // waiting.
  if (group.size() > 2) return action.SetElimiteGrid(group);
  MAudioMgr::Instance()->PlaySound("SoundEffect_QTE_Wrong");
  bool holdsSkill = false;
  for (const Ref<Sol_TourneyGrid>& cell : group) {
    if (!cell->eleCell) continue;
    cell->eleCell->PlayCantEliminateAnim();
    holdsSkill = holdsSkill || !cell->eleCell->skillID().empty();
  }
  // The shake alone is easily missed: say what it takes.
  UIMgr::ShowMessageCenter(holdsSkill ? "Window_Tourney_1007" : "Window_Tourney_1008", 1);
}
