/*
 * Indexes the loaded tour groups by rarity id, keeping table order within each rarity, for lookups
 * by rarity.
 */
#include "tourguides/model/TGroupCfgs.h"

#include "core/Collections.h"

REGISTER_TABLE(TGroupCfgs, 390)

void TGroupCfgs::InitTGroupRD() {
  for (const auto& group : datas) m_TGroupRD[group->TGroupRID].push_back(group);
}

TGroupCfgs::Rows TGroupCfgs::GetTargetRarityTGroupCfgs(const std::string& rarityId) const {
  return _TryGetValueSafely(m_TGroupRD, rarityId);
}
