/*
 * Registers WorldMapTuning as a tuning part with the number 40.
 */
#include "worldmap/model/WorldMapTuning.h"

REGISTER_TUNING_PART(WorldMapTuning, 40)
