/*
 * Registers the bus tour's settings as a part of the tuning.
 */
#include "minigames/bustour/model/BusTourTuning.h"

REGISTER_TUNING_PART(BusTourTuning, 60)
