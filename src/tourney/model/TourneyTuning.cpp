/*
 * Registers the tourney's keys as one part of the settings.
 */
#include "tourney/model/TourneyTuning.h"

REGISTER_TUNING_PART(TourneyTuning, 100)
