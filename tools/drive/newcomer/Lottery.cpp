// The station's lucky machine, when a goal asks for a draw: the ticket draw, the first card turned, and what it holds
// taken. The ad's free draw is left alone.

#include "data/goods/Bag.h"
#include "drive/newcomer/Newcomer.h"

bool Newcomer::CanDraw() { return Bag::GetGoods(GoodsID::ID_Ticket)->Count() > 0; }

bool Newcomer::WorkAtLottery() {
  if (!IsAnyPopupOpen() || TopPopup() != "Pop_Lottery") return false;
  if (TapAny({"Pop_Lottery/Take", "Pop_Lottery/Back"})) return true;
  return GoalJump().first == "JumpToOutsideLotteryMachine" && CanDraw() && TapAny({"Pop_Lottery/Draw"});
}
