/*
 * Holds the saved service skill levels and triggers a level's Affects when SetLv reaches it.
 * ClampLoaded only trims the saved levels and triggers nothing.
 */
#include "worldmap/model/ServiceSkillUserData.h"

#include "core/Collections.h"
#include "data/effects/AffectHelper.h"
#include "worldmap/model/ServiceSkillCfgs.h"

REGISTER_RECORD(ServiceSkillUserData, 220)

void ServiceSkillUserData::ClampLoaded() {
  const auto skills = GameDataMgr::ServiceSkillCfgs();
  // Unknown ids go first, because the loop below dereferences the row of every id that is left.
  DropEntries(m_ServiceLvDataD, "m_ServiceLvDataD",
              [&](const std::string& id, int64_t) { return !skills->GetConfig(id); });
  for (auto entry = m_ServiceLvDataD.begin(); entry != m_ServiceLvDataD.end(); ++entry) {
    int64_t level = entry->second;
    KeepWithin(level, 0, skills->GetConfig(entry->first)->GetMaxLv(), entry->first);
    entry.value() = level;
  }
}

int64_t ServiceSkillUserData::GetLv(const std::string& skillId) const {
  return _TryGetValueSafely(m_ServiceLvDataD, skillId);
}

bool ServiceSkillUserData::IsMaxLv(const std::string& skillId) const {
  const auto skill = GameDataMgr::ServiceSkillCfgs()->GetConfig(skillId);
  // An unknown skill counts as maxed, but a known one without an entry does not, even if its last
  // level is 0.
  return !skill || (m_ServiceLvDataD.contains(skillId) && GetLv(skillId) >= skill->GetMaxLv());
}

void ServiceSkillUserData::SetLv(const std::string& skillId, int64_t level) {
  const auto skill = GameDataMgr::ServiceSkillCfgs()->GetConfig(skillId);
  if (!skill) return;

  const int64_t before = std::max<int64_t>(GetLv(skillId), 0);
  // From level 2, a call with 5 and a last level of 4 stores 4 and triggers rows 3 and 4; the same
  // call again triggers none.
  const int64_t after = std::max(before, std::min(level, skill->GetMaxLv()));
  m_ServiceLvDataD[skillId] = after;
  for (int64_t reached = before + 1; reached <= after; ++reached) {
    if (const auto row = skill->GetTargetLvCfg(reached)) AffectHelper::TriggerAffect(row->Affects);
  }
  SaveData();
}
