/*
 * Registers the explore game's keys as a part of the tuning.
 */
#include "minigames/explore/model/ExploreTuning.h"

REGISTER_TUNING_PART(ExploreTuning, 70)
