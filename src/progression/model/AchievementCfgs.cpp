/*
 * Registers the achievement table, whose rows AchievementUserData looks up by id.
 */
#include "progression/model/AchievementCfgs.h"

REGISTER_TABLE(AchievementCfgs, 100)
