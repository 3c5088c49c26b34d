// The jump to the store, behind its button on the HUD.
#include "store/hud/FBtn_Shop.h"
#include "store/model/StoreJumpTypes.h"
#include "ui/jumps/JumpHelper.h"

namespace {

Routine JumpToStore(DefaultJump) {
  FBtn_Shop::ClickInvoke();
  co_return;
}

const JumpAction kStoreJumps[] = {{EJumpType::JumpToStore, &JumpToStore}};

}  // namespace
