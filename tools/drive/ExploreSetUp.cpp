// Set-up lines for the explore game: a shortcut past the guide selection that opens it, which explore.play and the
// newcomer reach by taps, and the steps that a player on the grid may take.

#include "drive/ExploreSetUp.h"

#include "drive/DriveFailure.h"
#include "drive/Driver.h"
#include "drive/script/ScriptCommand.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/scene/ExplorePlayer.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "ui/UIMgr.h"
#include "ui/screens/WindowMgr.h"

ExploreStep ExploreStepOnto(const Ref<Window_ExploreGame>& window, const Ref<ExploreGrid>& cell) {
  const auto frag = cell->frag();
  const bool cleared = !frag || frag->curFragStatus() == EFragStatus::Invalid;
  const bool shows = frag && frag->curFragStatus() == EFragStatus::ShowProperty;
  if (!(cleared && cell->award()) && !shows) return ExploreStep::None;
  if (!window->explorePlayer()->CheckCanGoToTargetGrid(cell)) return ExploreStep::None;
  return cleared ? ExploreStep::PickUp : ExploreStep::OpenTile;
}

OptionalRef<ExploreGrid> ExploreStepTarget(const Ref<Window_ExploreGame>& window) {
  if (window->explorePlayer()->isMoveing() || UIMgr::Instance()->HaveAnyPop()) return nullptr;
  OptionalRef<ExploreGrid> fog;
  for (const Ref<ExploreGrid>& cell : window->exploreGridController()->cells()) {
    if (ExploreStepOnto(window, cell) == ExploreStep::None) continue;
    if (cell->award()) return cell;
    if (!fog) fog = cell;
  }
  return fog;
}

namespace {

// explore-open STORE GUIDE [MAP]: what the guide selection's go button does once it has been paid.
const ScriptCommand kOpen("explore-open", [](Driver&, Words& words) {
  Window_ExploreGameOpenArgs args{words.Take("the store"), words.Take("the guide"), {}};
  if (!words.AtEnd()) args.m_ExploreGameIDs = {words.Take("the map")};
  if (!Window_ExploreGame::Open(args)) throw DriveFailure("the explore window did not open");
});

// explore-step: taps a cell that the guide can walk to and pay for, one with something on it first, as a player
// would. Nothing while the guide walks or when no such cell is left.
const ScriptCommand kStep("explore-step", [](Driver& driver, Words&) {
  const auto window = WindowMgr::Instance()->Find<Window_ExploreGame>();
  if (!window) throw DriveFailure("the explore game is not open");
  if (const auto cell = ExploreStepTarget(window)) driver.Tap(cell->node());
});

}  // namespace
