// Set-up lines for the tourney: shortcuts past the map's tourney button and the preparation screen, which cup.play and
// the newcomer reach by taps, and the outcome of a match under way.

#include "drive/TourneySetUp.h"

#include "drive/DriveFailure.h"
#include "drive/Driver.h"
#include "drive/script/ScriptCommand.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/observers/TourneyObserver.h"
#include "tourney/screens/Pop_TourneyPrepare.h"
#include "tourney/screens/Pop_TourneySelect.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"

namespace {

// tourney-open: what the map's tourney button does.
const ScriptCommand kOpen("tourney-open", [](Driver&, Words&) { Pop_TourneySelect::OpenForPlayer(); });

// tourney-start GUIDE: what the preparation does once a guide is picked: the next round starts with that guide.
const ScriptCommand kStart("tourney-start", [](Driver&, Words& words) {
  const std::string guide = words.Take("the guide");
  const auto tourney = GameDataMgr::_TourneyUserData();
  const auto run = tourney->inRaceData();
  const auto round = run ? run->GetNextCompeteData() : nullptr;
  if (!round) throw DriveFailure("no round of the tourney is waiting");
  tourney->SetCurRoundTourneyPlayerTG(round->cfgID(), guide);
  TourneyObserver::OpenRace(true);
  if (const auto prepare = PopMgr::Instance()->Find<Pop_TourneyPrepare>()) prepare->Close();
});

// recruit-guide GUIDE LEVEL: a guide joins the agency at that level.
const ScriptCommand kRecruit("recruit-guide", [](Driver&, Words& words) {
  const std::string guide = words.Take("the guide");
  const auto level = ParseInteger(words.Take("the level"));
  if (!level || *level < 1) throw DriveFailure("the level must be a whole number from 1");
  GameDataMgr::_TGUserData()->SetTGLv(guide, *level);
  if (GameDataMgr::_TGUserData()->GetTGLv(guide) != *level) throw DriveFailure("there is no guide " + guide);
});

// tourney-tap-group [smallest]: see TapTourneyGroup.
const ScriptCommand kTapGroup("tourney-tap-group", [](Driver& driver, Words& words) {
  TapTourneyGroup(driver, !words.AtEnd() && words.Take("smallest") == "smallest");
});

// tourney-rival-targets N: in the match under way, the rival needs N pieces of each of its kinds, counted afresh, so
// that the player's win does not hang on the seed.
const ScriptCommand kRivalTargets("tourney-rival-targets", [](Driver&, Words& words) {
  const auto count = ParseInteger(words.Take("the number of pieces"));
  if (!count || *count < 1) throw DriveFailure("the number of pieces must be a whole number from 1");
  const auto window = WindowMgr::Instance()->Find<Window_Tourney>();
  if (!window) throw DriveFailure("the match is not open");
  const Ref<TourneyProcedureCtrl> match = window->procedureCtrl();
  const auto rival = match->round() ? match->round()->enemyData() : nullptr;
  if (!rival) throw DriveFailure("the match has no rival yet");
  TourneyEleCounts targets;
  for (const auto& [kind, needed] : rival->targetDic()) targets[kind] = static_cast<int>(*count);
  rival->SetTarget(std::move(targets));
  match->enemy()->RefreshTargetUI();
  match->enemy()->RefreshProgressUI();
});

}  // namespace

void TapTourneyGroup(Driver& driver, bool smallest) {
  const auto window = WindowMgr::Instance()->Find<Window_Tourney>();
  if (!window) throw DriveFailure("the match is not open");
  const Ref<TourneyGridCtrl> grids = window->procedureCtrl()->m_Self->gridCtrl();
  const TourneyBoard board = grids->board();
  TourneyBoard::Cells best;
  for (const auto& group : board.AllGroups()) {
    if (best.empty() || (smallest ? group.size() < best.size() : group.size() > best.size())) best = group;
  }
  // Without a group the board is about to be shuffled: a player waits.
  if (best.empty()) return;
  driver.Tap(grids->GetTargetGrid(best.front())->eleCell->node());
}
