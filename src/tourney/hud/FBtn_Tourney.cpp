#include "tourney/hud/FBtn_Tourney.h"

#include "data/unlocks/SystemUnlockHelper.h"
#include "tourney/screens/Pop_TourneySelect.h"
#include "ui/Widgets.h"

REGISTER(FBtn_Tourney)

void FBtn_Tourney::OnClickButton() {
  if (SystemUnlockHelper::CheckIsUnlock("TourneyFunc", true)) Pop_TourneySelect::OpenForPlayer();
}
