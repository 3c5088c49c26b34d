// The jump to the tourney, whose button is on the world map.
#include "tourney/hud/FBtn_Tourney.h"
#include "tourney/model/TourneyJumpTypes.h"
#include "ui/UIHooks.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/scene/ScenesNavigation.h"
#include "worldmap/model/WorldMapService.h"

namespace {

// Does nothing while the world map is locked.
Routine JumpToTourney(DefaultJump) {
  constexpr int kTourneyJumpTaps = 2;
  if (!WorldMapService::IsUnlock()) co_return;
  WorldMapService::OpenAndFocus();
  // The button is looked up only once the map has focus, since it belongs to that view. If there
  // is none by then, no hint is shown.
  co_await WaitUntil([] { return ScenesNavigation::IsFocused(EGameView::View_WordMap); });
  if (const auto button = FBtn_Tourney::Instance()) {
    UIHooks::ShowHandTipTrace(button->node(), kTourneyJumpTaps);
  }
}

const JumpAction kTourneyJumps[] = {{EJumpType::JumpToTourney, &JumpToTourney}};

}  // namespace
