/*
 * Registers the table of news pages, which needs no extra load step.
 */
#include "progression/model/NewsTabloidCfgs.h"

REGISTER_TABLE(NewsTabloidCfgs, 220)
