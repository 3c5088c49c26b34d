/*
 * Registers the table of visitors, which needs no extra load step.
 */
#include "progression/model/ExpatriatesCfgs.h"

REGISTER_TABLE(ExpatriatesCfgs, 520)
