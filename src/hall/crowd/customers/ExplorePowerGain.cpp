/*
 * Adds explore power, by way of a flight on the HUD if the source's view has the focus and no
 * popup is open. The flight carries the addition in its callback; if FlyExplorePower returns
 * false, or another condition fails, the amount is added at once.
 */
#include "hall/crowd/customers/ExplorePowerGain.h"

#include "characters/nodes/CharacterNode.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/Purse.h"
#include "ui/UIMgr.h"
#include "ui/hud/HudCounters.h"
#include "ui/scene/ScenesNavigation.h"
#include "worldmap/model/RouteUserData.h"

namespace {

void TryAddExplorePower(int64_t amount) {
  // A flight that lands after the game has restarted finds no records to add to.
  if (!GameDataMgr::Instance()->IsInitUserData) return Log::w("添加探索体力时,探索体力用户数据为空");
  const auto power = Bag::ExplorePower();
  if (!power) return Log::w("添加探索体力时,探索体力用户数据为空");
  const auto routes = GameDataMgr::_RouteUserData();
  if (!routes) Log::w("添加探索体力时,路线用户数据为空");
  const int64_t limit = routes ? routes->GetCurExplorePowerActualLimit() : 0;
  // Only the count before the grant is tested: with a limit of 100, 95 plus 10 ends at 105, and
  // the next amount is dropped.
  if (power->Count() < limit) Purse::Grant(GoodsID::ID_ExplorePower, amount);
  if (power->Count() >= limit) HudCounters::ShowExplorePowerFull();
}

}  // namespace

void GainExplorePower(int64_t amount, const CharacterNode& source) {
  const Vector3 above = source.node()->Position() + Vector3(0, 1, 0);
  if (ScenesNavigation::IsFocused(source.curView) && !UIMgr::Instance()->HaveAnyPop() &&
      HudCounters::FlyExplorePower(amount, above, [amount] { TryAddExplorePower(amount); })) {
    return;
  }
  TryAddExplorePower(amount);
}
