#pragma once

#include "data/BaseCfgs.h"
#include "data/effects/Affect.h"

struct ServiceSkillLvCfgs {
  std::string FID;
  std::string ID;
  int64_t Level = 0;
  std::vector<Affect> Affects;
  FIELDS(FID, ID, Level, Affects)
};

// The skill that levels up with one service.
struct ServiceSkillCfgsItem {
  std::string ID;
  std::string SkillTypeID;  // an EServiceSkillType, and the id of its row in ServiceSkillTypeCfgs
  std::vector<Shared<ServiceSkillLvCfgs>> LvCfg;
  FIELDS(ID, SkillTypeID, LvCfg)

  int64_t GetMaxLv() const;
  Shared<ServiceSkillLvCfgs> GetTargetLvCfg(int64_t level) const;
  // The level rows up to and including `level`, and their effects by type.
  std::vector<Shared<ServiceSkillLvCfgs>> GetBeforeLvCfg(int64_t level) const;
  OrderedMap<std::string, std::vector<Affect>> GetBeforeLvAllAffectCfg(int64_t level) const;

  std::string GetName() const;
  std::string GetLocalAffectDes(int64_t level) const;
};

class ServiceSkillCfgs : public BaseCfgs<ServiceSkillCfgsItem> {};

DECLARE_TABLE(ServiceSkillCfgs)
