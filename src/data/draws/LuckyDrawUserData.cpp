/*
 * Saves each pool's current weight and its run of losses, which LuckyDrawCfgs reads and updates
 * with each draw. A state is created from the pool's table row when first asked for, and every
 * change is saved at once.
 */
#include "data/draws/LuckyDrawUserData.h"

#include "core/Collections.h"
#include "data/draws/LuckyDrawCfgs.h"

REGISTER_RECORD(LuckyDrawUserData, 130)

namespace {
Shared<LuckyDrawCfgsItem> PoolOf(const std::string& id) { return GameDataMgr::LuckyDrawCfgs()->GetConfig(id); }
}  // namespace

Shared<LuckyDrawUserDataArgs> LuckyDrawUserData::GetLuckyDrawData(const std::string& luckyDrawCfgID) {
  AddLuckyDrawData(luckyDrawCfgID);
  // For a known pool the call above has made sure of an entry, so at() finds one. A saved state
  // whose pool has left the table gives null.
  return PoolOf(luckyDrawCfgID) ? m_LuckyDrawUserDataD.at(luckyDrawCfgID) : nullptr;
}

void LuckyDrawUserData::AddLuckyDrawData(const std::string& luckyDrawCfgID) {
  const auto pool = PoolOf(luckyDrawCfgID);
  if (!pool || _TryGetValueSafely(m_LuckyDrawUserDataD, luckyDrawCfgID)) return;
  m_LuckyDrawUserDataD[luckyDrawCfgID] =
      MakeShared<LuckyDrawUserDataArgs>(LuckyDrawUserDataArgs{pool->ID, 0, pool->Weight});
  SaveData();
}

void LuckyDrawUserData::ResetDrawData(const std::string& luckyDrawCfgID) {
  const auto state = GetLuckyDrawData(luckyDrawCfgID);
  if (!state) return;
  state->m_NotDrawCount = 0;
  // The weight is read from the table again, so a changed table weight reaches an existing state
  // here.
  state->m_NowWeight = PoolOf(luckyDrawCfgID)->Weight;
  SaveData();
}

void LuckyDrawUserData::AddNotDrawCount(const std::string& luckyDrawCfgID) {
  const auto state = GetLuckyDrawData(luckyDrawCfgID);
  if (!state) return;
  const auto pool = PoolOf(luckyDrawCfgID);
  // With a KeepTime of 2, the first two losses only count; the third makes 3 > 2, adds
  // PerIncWeight and starts the count again. Weight gained this way stays until the pool wins.
  if (++state->m_NotDrawCount > pool->KeepTime) {
    state->m_NotDrawCount = 0;
    state->m_NowWeight += pool->PerIncWeight;
  }
  SaveData();
}

void LuckyDrawUserData::ResetKeepRecruitBadTGCount() {
  m_KeepRecruitBadTGCount = 0;
  SaveData();
}

void LuckyDrawUserData::AddKeepRecruitBadTGCount() {
  ++m_KeepRecruitBadTGCount;
  SaveData();
}
