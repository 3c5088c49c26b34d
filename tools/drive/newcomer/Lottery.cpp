// The station's lucky machine, when a goal asks for a draw: the ticket draw, the first card turned, and what it holds
// taken. The ad's free draw is left alone.

#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "drive/newcomer/Newcomer.h"
#include "progression/model/TutorialMissionUserData.h"

bool Newcomer::CanDraw() { return Bag::GetGoods(GoodsID::ID_Ticket)->Count() > 0; }

bool Newcomer::WorkAtLottery() {
  if (!IsAnyPopupOpen() || TopPopup() != "Pop_Lottery") return false;
  if (TapAny({"Pop_Lottery/Take", "Pop_Lottery/Back"})) return true;
  // One draw is what the goal asks; once it shows done, the player goes back for its award.
  const bool isGoalDone = GameDataMgr::_TutorialMissionUserData()->HasDone();
  return GoalJump().first == "JumpToOutsideLotteryMachine" && !isGoalDone && CanDraw() && TapAny({"Pop_Lottery/Draw"});
}
