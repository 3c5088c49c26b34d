/*
 * Hands an explore's finds to the Purse a single time and reports them; a line the Purse refuses
 * stays in goods and is repeated in refused.
 */
#include "minigames/explore/model/ExploreHaul.h"

#include "data/goods/Purse.h"

ExploreTaking ExploreHaul::Take(bool doubled) {
  ExploreTaking taking;
  if (m_IsTaken || m_Found.empty()) return taking;
  m_IsTaken = true;
  for (const GoodsItem& pickUp : m_Found) {
    const GoodsItem& line = taking.goods.emplace_back(pickUp.GoodsID, pickUp.Count() * (doubled ? 2 : 1));
    if (!Purse::Grant(line.GoodsID, line.Count())) taking.refused.push_back(line);
  }
  taking.taken = true;
  return taking;
}
