/*
 * Registers the open-up game's tuning as a GameSettings part.
 */
#include "minigames/openup/model/OpenUpTuning.h"

REGISTER_TUNING_PART(OpenUpTuning, 80)
