/*
 * Enters the progression's settings as one part of the tuning.
 */
#include "progression/model/ProgressionTuning.h"

REGISTER_TUNING_PART(ProgressionTuning, 20)
