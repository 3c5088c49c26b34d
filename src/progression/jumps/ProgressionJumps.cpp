// The jump to the agency's level, behind its button on the HUD.
#include "progression/hud/FBtn_TravelLv.h"
#include "progression/model/ProgressionJumpTypes.h"
#include "ui/jumps/JumpHelper.h"

namespace {

Routine JumpToAgentLvL(DefaultJump) {
  FBtn_TravelLv::ClickInvoke();
  co_return;
}

const JumpAction kProgressionJumps[] = {{EJumpType::JumpToAgentLvL, &JumpToAgentLvL}};

}  // namespace
