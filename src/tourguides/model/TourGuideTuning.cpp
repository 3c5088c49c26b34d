/*
 * Registers TourGuideTuning as a part that Tuning<TourGuideTuning>() can read.
 */
#include "tourguides/model/TourGuideTuning.h"

REGISTER_TUNING_PART(TourGuideTuning, 50)
