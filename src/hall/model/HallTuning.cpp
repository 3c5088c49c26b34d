/*
 * Registers HallTuning as a tuning part, for reading through Tuning<HallTuning>().
 */
#include "hall/model/HallTuning.h"

REGISTER_TUNING_PART(HallTuning, 30)
