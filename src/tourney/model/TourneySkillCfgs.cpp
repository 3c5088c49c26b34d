/*
 * Registers the skill table and reads its rows: arguments by position as numbers, and rows of one
 * release type by matching their text to the enum's name.
 */
#include "tourney/model/TourneySkillCfgs.h"

#include "core/Collections.h"
#include "data/TextList.h"

REGISTER_TABLE(TourneySkillCfgs, 210)

int TourneySkillCfgsItem::IntArg(size_t index) const { return IntAt(Args, index); }

float TourneySkillCfgsItem::FloatArg(size_t index) const { return FloatAt(Args, index); }

TourneySkillCfgs::Rows TourneySkillCfgs::GetAllReleaseTypeSkillCfg(ETourneySkillReleaseType type) const {
  return _Where(datas, [&](const auto& skill) { return skill->SkillReleaseType == EnumName(type); });
}
