/*
 * Registers the timed games' settings as one part of the tuning.
 */
#include "minigames/qte/model/QTETuning.h"

REGISTER_TUNING_PART(QTETuning, 90)
