/*
 * Adds explore power to the stored amount if that is still below the current limit, whether or not
 * the character's view is in focus.
 */
#include "characters/customers/ExplorePowerGain.h"

#include "characters/nodes/CharacterNode.h"
#include "core/Log.h"
#include "core/NotBuilt.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "ui/UIMgr.h"
#include "ui/scene/ScenesNavigation.h"
#include "worldmap/model/RouteUserData.h"

namespace {

void TryAddExplorePower(int64_t amount) {
  const auto power = Bag::ExplorePower();
  if (!power) return Log::w("添加探索体力时,探索体力用户数据为空");
  const auto routes = GameDataMgr::_RouteUserData();
  if (!routes) Log::w("添加探索体力时,路线用户数据为空");
  // The limit is tested before adding, and the amount is not trimmed: at 99 of 100, a gain of 5 is
  // passed on whole. Without route data the limit is 0, so a count of 0 gains nothing.
  const int64_t limit = routes ? routes->GetCurExplorePowerActualLimit() : 0;
  if (power->Count() < limit) power->Add(amount);
  if (power->Count() >= limit) NotBuilt("FBtn_Explore.PlayIsLimitTip");
}

}  // namespace

void GainExplorePower(int64_t amount, const CharacterNode& source) {
  if (ScenesNavigation::IsFocused(source.curView) && !UIMgr::Instance()->HaveAnyPop()) {
    NotBuilt("FBtn_Explore: fly AddExplorePower_Animation from 1 above the character, and add the power when it lands");
  }
  TryAddExplorePower(amount);
}
