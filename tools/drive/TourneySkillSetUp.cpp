// Set-up lines for the tourney's skills: a skill piece where the next tap will clear it, and a station card taken as
// the card popup's choice would take it.

#include "drive/TourneySkillSetUp.h"

#include "drive/DriveFailure.h"
#include "drive/Driver.h"
#include "drive/script/ScriptCommand.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/match/TourneyProcedures.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/observers/TourneyObserver.h"
#include "tourney/screens/Pop_TourneyStationCard.h"
#include "tourney/screens/Window_Tourney.h"
#include "tourney/skills/TourneySkillBase.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"

namespace {

Ref<TourneyProcedureCtrl> Match() {
  const auto window = WindowMgr::Instance()->Find<Window_Tourney>();
  if (!window) throw DriveFailure("the match is not open");
  return window->procedureCtrl();
}

TourneyBoard::Cells BiggestGroup(const TourneyBoard& board) {
  TourneyBoard::Cells best;
  for (const auto& group : board.AllGroups()) {
    if (group.size() > best.size()) best = group;
  }
  return best;
}

// A word, or the value of the variable it names with a `$`.
std::string WordValue(const Driver& driver, const std::string& word) {
  if (!word.starts_with('$')) return word;
  const auto found = driver.variables.find(word.substr(1));
  if (found == driver.variables.end()) throw DriveFailure("no variable " + word);
  return found->second;
}

// tourney-skill-piece SKILL: the piece that the next `tourney-tap-group` taps carries that skill.
const ScriptCommand kSkillPiece("tourney-skill-piece", [](Driver& driver, Words& words) {
  const std::string skill = WordValue(driver, words.Take("the skill"));
  if (!GameDataMgr::TourneySkillCfgs()->GetConfig(skill)) throw DriveFailure("there is no skill " + skill);
  if (!PutTourneySkillOnBiggestGroup(skill)) throw DriveFailure("the player's board has no group");
});

// tourney-wait-move [enemy]: waits until the match waits for the player's tap, driving on past a station where the
// player cannot stop and taking the first card at one where it can; with `enemy`, until the rival is about to choose,
// the player taking the biggest group meanwhile.
const ScriptCommand kWaitMove("tourney-wait-move", [](Driver& driver, Words& words) {
  const bool enemy = !words.AtEnd() && words.Take("enemy") == "enemy";
  double tapped = -10;
  for (double waited = 0;; waited += 0.1) {
    const Ref<TourneyProcedureCtrl> match = Match();
    const auto& step = match->curProcedure();
    if (step && step->type() == ETourneyProcedureType::EliminateAction &&
        static_cast<const TourneyProcedure_EliminateAction&>(*step).canEliminateFlag) {
      if (match->isSelfTurn() != enemy) return;
      // Waiting for the rival, the player plays on.
      if (match->isSelfTurn()) {
        TapTourneyBiggestGroup(driver);
        driver.Wait(0.5);
      }
    }
    if (waited > 60) throw DriveFailure("the match did not come to a move");
    // Its closing takes a moment; a player taps once.
    if (waited - tapped > 2 && driver.TryTap("Pop_TourneyStationCantGo/m_UIBtn_Close")) tapped = waited;
    // At a station the player takes the first card.
    const auto cards = PopMgr::Instance()->Find<Pop_TourneyStationCard>();
    if (cards && cards->m_IsSelfAction && !cards->hasChosen()) driver.TryTap("Pop_TourneyStationCard/Card");
    driver.Wait(0.1);
  }
});

// tourney-card SIDE CARD: the side whose turn it is (self or enemy) takes that card, released after its move.
const ScriptCommand kCard("tourney-card", [](Driver&, Words& words) {
  const std::string side = words.Take("the side");
  const std::string card = words.Take("the card");
  if (side != "self" && side != "enemy") throw DriveFailure("the side is self or enemy");
  const Ref<TourneyProcedureCtrl> match = Match();
  if (!match->curRoundPlayer || match->isSelfTurn() != (side == "self")) {
    throw DriveFailure("it is not the turn of " + side);
  }
  TourneyWaitReleaseStationSkillInfo info;
  info.skillID = card;
  match->AddWaiteReleaseStationSkill(info);
});

}  // namespace

void OpenTourneyMatchOnPlayersMove(Driver& driver) {
  const auto tourney = GameDataMgr::_TourneyUserData();
  GameDataMgr::_TGUserData()->SetTGLv("TG1001", 6);
  tourney->ReportTourney("Tourney_1001");
  tourney->SpawnTourneySchedule();
  const auto round = tourney->inRaceData()->GetNextCompeteData();
  tourney->SetCurRoundTourneyPlayerTG(round->cfgID(), "TG1001");
  TourneyObserver::OpenRace(true);
  driver.Until("visible Pop_TourneyWaiteStart", 10);
  driver.Tap("Pop_TourneyWaiteStart/Start");
  driver.Until("visible Window_Tourney/Self/m_Tran_SelfHighlight and hidden Pop_TourneyRoundChange", 20);
  PopMgr::Instance()->CloseAll();
  driver.Wait(0.5);
}

bool PutTourneySkillOnBiggestGroup(const std::string& skillId) {
  const Ref<TourneyGridCtrl> board = Match()->self()->gridCtrl();
  const auto group = BiggestGroup(board->board());
  if (group.empty()) return false;
  const Ref<Sol_TourneyEleCell> piece = board->GetTargetGrid(group.front())->eleCell.Get();
  piece->SetSkillID(skillId);
  piece->RefreshUI();
  if (const auto side = board->sideData()) side->SetGridData(board->ToRecords());
  return true;
}

void TapTourneyBiggestGroup(Driver& driver) {
  const Ref<TourneyGridCtrl> board = Match()->self()->gridCtrl();
  const auto group = BiggestGroup(board->board());
  if (group.empty()) throw DriveFailure("the player's board has no group");
  driver.Tap(board->GetTargetGrid(group.front())->eleCell->node());
}
