/*
 * Builds the description texts of service skills by putting one number into a localized format. A
 * fixed table links each kind of skill to its effect type and to the getter of its running total.
 * The local text sums the skill's own level rows up to a level, while the global text reads the
 * total kept in AffectUserData. Both go through FindEffect first and give an empty text when it
 * finds nothing.
 */
#include "worldmap/model/ServiceSkillTypeCfgs.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/LevelRows.h"
#include "worldmap/model/ServiceSkillCfgs.h"

REGISTER_TABLE(ServiceSkillTypeCfgs, 340)

namespace {

// The effect that a kind of skill raises, and where its total is kept.
struct SkillEffect {
  // Its enum name is the key by which the level rows' effects are matched.
  EAffectType affect;
  // Holds the getter, not a value, so each description reads the total at the moment it is built.
  int64_t (AffectUserData::*total)() const;
};

// In the order of EServiceSkillType.
constexpr SkillEffect kSkillEffects[] = {
    {EAffectType::AddExploreGameTGExpDoublePCT, &AffectUserData::exploreGameTGExpDoublePCT},
    {EAffectType::AddHallDoubleDur, &AffectUserData::hallDoubleDurExtend},
    {EAffectType::AddExploreGameAddActionPointPCT, &AffectUserData::exploreGameAddActionPointPCT},
    {EAffectType::AddOpenUpGameLoseToWinPCT, &AffectUserData::openUpGameLoseToWinPCT},
    {EAffectType::AddSponsorMoneyPCT, &AffectUserData::sponsorMoneyPCT},
    {EAffectType::AddSpotRecommSuccMoneyPCT, &AffectUserData::spotRecommSuccMoneyPCT},
    {EAffectType::AddBusTGroupSmallGameExtendPCT, &AffectUserData::busTGroupSmallGameExtendPCT},
    {EAffectType::AddBusTGroupPowerPCT, &AffectUserData::addBusTGroupPowerPCT},
    {EAffectType::AddCusInBusPCT, &AffectUserData::addCusInBusPCT},
    {EAffectType::AddSpawnBusTGroupSpcuElimateElePCT, &AffectUserData::spawnBusTGroupSpcuElimateElePCT},
    {EAffectType::AddDispatchTGExpExtraPCT, &AffectUserData::dispatchTGExpExtraPCT},
    {EAffectType::AddEntrustedGoodFeelingExtra, &AffectUserData::entrustedGoodFeelingExtraNum},
};
// This compares lengths only; the order of the rows must be kept by hand, since FindEffect uses
// the enum value as index. A kind added after EntrustedGoodFeelingExtra needs its own row and must
// take that name's place here.
static_assert(std::size(kSkillEffects) == static_cast<size_t>(EServiceSkillType::EntrustedGoodFeelingExtra) + 1);

// Null, with a log line, for a kind that has no row or that the game does not know.
const SkillEffect* FindEffect(const ServiceSkillTypeCfgs& table, const std::string& typeId, std::string_view tag) {
  if (!table.GetConfig(typeId)) {
    Log::w(tag, "未查询到id为:" + typeId + "的技能类型配置");
    return nullptr;
  }
  // A type can have a table row and still be no EServiceSkillType, so the name is parsed before it
  // serves as an index.
  const auto type = ParseEnum<EServiceSkillType>(typeId);
  if (!type) {
    Log::w(tag, "ID为:" + typeId + "的技能类型配置还未处理");
    return nullptr;
  }
  return &kSkillEffects[static_cast<size_t>(*type)];
}

}  // namespace

std::string ServiceSkillTypeCfgs::GetLocalAffectDes(const ServiceSkillCfgsItem* skill, int64_t level) const {
  if (!skill) {
    Log::w("GetLocalAffectDes", "要获取局部描述的技能配置不能为空");
    return "";
  }
  const SkillEffect* effect = FindEffect(*this, skill->SkillTypeID, "GetLocalAffectDes");
  if (!effect) return "";
  // The row can be read without a null check, because FindEffect has already found it under the
  // same id.
  return GetLocalAffectDesOneLongArgs(*skill, effect->affect, level, GetConfig(skill->SkillTypeID)->LocalAffectDesID);
}

std::string ServiceSkillTypeCfgs::GetLocalAffectDesOneLongArgs(const ServiceSkillCfgsItem& skill,
                                                               EAffectType affectType, int64_t level,
                                                               const std::string& formatKey) {
  int64_t total = 0;
  // Only the first value of each matching effect counts. If levels 1, 2 and 3 carry 5, 5 and 10,
  // level 2 shows 10.
  for (const Affect& affect : LevelRows::AffectsUpTo(skill.LvCfg, EnumName(affectType), level)) {
    total += LongAt(affect.Value, 0);
  }
  return MString::Format(_ToLanguage(formatKey), total);
}

std::string ServiceSkillTypeCfgs::GetGlobalAffectDes(const std::string& skillTypeId) const {
  const SkillEffect* effect = FindEffect(*this, skillTypeId, "GetGlobalAffectDes");
  if (!effect) return "";
  const int64_t total = std::invoke(effect->total, *GameDataMgr::_AffectUserData());
  return MString::Format(_ToLanguage(GetConfig(skillTypeId)->GlobalAffectDesID), total);
}
