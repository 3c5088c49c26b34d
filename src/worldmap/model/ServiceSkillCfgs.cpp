/*
 * Reads a skill's level rows by their Level value, not their position, and leaves its texts to the
 * skill type table.
 */
#include "worldmap/model/ServiceSkillCfgs.h"

#include "core/ExtendMethods.h"
#include "hall/model/LevelRows.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"

REGISTER_TABLE(ServiceSkillCfgs, 350)

int64_t ServiceSkillCfgsItem::GetMaxLv() const { return LevelRows::MaxLevel(LvCfg); }

// If several rows share the level, the last one wins.
Shared<ServiceSkillLvCfgs> ServiceSkillCfgsItem::GetTargetLvCfg(int64_t level) const {
  return _Last(_Where(LvCfg, [&](const auto& row) { return row->Level == level; }));
}

std::vector<Shared<ServiceSkillLvCfgs>> ServiceSkillCfgsItem::GetBeforeLvCfg(int64_t level) const {
  return _Where(LvCfg, [&](const auto& row) { return row->Level <= level; });
}

// Effects are collected, not summed: two rows with the same type give two entries under that type.
// A type without effects up to the level has no key.
OrderedMap<std::string, std::vector<Affect>> ServiceSkillCfgsItem::GetBeforeLvAllAffectCfg(int64_t level) const {
  OrderedMap<std::string, std::vector<Affect>> affectsByType;
  for (const auto& row : GetBeforeLvCfg(level)) {
    for (const Affect& affect : row->Affects) affectsByType[affect.Type].push_back(affect);
  }
  return affectsByType;
}

// A skill whose type has no row gets an empty name.
std::string ServiceSkillCfgsItem::GetName() const {
  const auto type = GameDataMgr::ServiceSkillTypeCfgs()->GetConfig(SkillTypeID);
  return type ? _ToLanguage(type->NameID) : "";
}

std::string ServiceSkillCfgsItem::GetLocalAffectDes(int64_t level) const {
  return GameDataMgr::ServiceSkillTypeCfgs()->GetLocalAffectDes(this, level);
}
