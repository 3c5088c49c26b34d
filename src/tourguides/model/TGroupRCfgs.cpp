/*
 * Shortens a rarity's tour by the player's effects, stopping at 0 seconds.
 */
#include "tourguides/model/TGroupRCfgs.h"

#include "hall/model/AffectUserData.h"

REGISTER_TABLE(TGroupRCfgs, 380)

int64_t TGroupRCfgsItem::GetCurTGroupDur() const {
  return std::max<int64_t>(TGroupDur - GameDataMgr::_AffectUserData()->subTourGroupDur(), 0);
}
