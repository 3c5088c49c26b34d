#pragma once

#include "data/effects/Affect.h"

// Which total a line shows: the present one, or the one after the next level.
ENUM(EAffectLanType, Pre, Last)

// Adds effects into AffectUserData, and puts them into words. A malformed effect is logged and skipped.
namespace AffectHelper {
void TriggerAffect(const std::vector<Affect>& affects);
void TriggerAffect(const Affect& affect);
bool IsAffectNull(const Affect& affect);
bool CheckAffectArgsIsLegal(const Affect& affect);

std::string ConvertToTitleString(const std::string& affectTypeStr);
// The line that shows the total of `affects`, all taken to be of that kind, in a colour such as "#00a8b5".
std::string ConvertToString(const std::string& affectTypeStr, const std::vector<Affect>& affects,
                            EAffectLanType lanType, const std::string& color);
}  // namespace AffectHelper
