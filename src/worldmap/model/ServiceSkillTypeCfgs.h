#pragma once

#include "data/BaseCfgs.h"
#include "data/effects/Affect.h"

struct ServiceSkillCfgsItem;

ENUM(EServiceSkillType, ExploreGameTGExpDouble, HallDoubleDurExtend, ExploreGameLowerActionRecovery,
     OpenUpGameLoseToWin, SponsorMoneyExtra, SpotRecommSuccMoneyExtra, BusTGroupSmallGameExtend, AddBusTGroupPower,
     AddCusInBus, SpawnBusTGroupSpcuElimateEle, DispatchTGExpExtra, EntrustedGoodFeelingExtra)

struct ServiceSkillTypeCfgsItem {
  std::string ID;  // an EServiceSkillType
  std::string NameID;
  std::string TrrigerDesID;
  std::string IconRes;
  std::string BgRes;
  std::string GlobalAffectDesID;
  std::string LocalAffectDesID;
  FIELDS(ID, NameID, TrrigerDesID, IconRes, BgRes, GlobalAffectDesID, LocalAffectDesID)
};

// The kinds of service skill, and the texts that describe them.
class ServiceSkillTypeCfgs : public BaseCfgs<ServiceSkillTypeCfgsItem> {
 public:
  // Tells the player that a skill has fired; the skill's notification hooks itself in.
  static inline void (*announce)(EServiceSkillType skill) = nullptr;
  static void Announce(EServiceSkillType skill) {
    if (announce) announce(skill);
  }

  // What one skill gives with its levels up to `level`.
  std::string GetLocalAffectDes(const ServiceSkillCfgsItem* skill, int64_t level) const;
  static std::string GetLocalAffectDesOneLongArgs(const ServiceSkillCfgsItem& skill, EAffectType affectType,
                                                  int64_t level, const std::string& formatKey);
  // What the agency has of a kind's effect in all, from whatever source.
  std::string GetGlobalAffectDes(const std::string& skillTypeId) const;
};

DECLARE_TABLE(ServiceSkillTypeCfgs)
