/*
 * Registers the venue table, whose rows need no code here.
 */
#include "tourney/model/TourneyTAStoreCfgs.h"

REGISTER_TABLE(TourneyTAStoreCfgs, 200)
