/*
 * Registers the record of lit red dots, whose methods are defined in the header.
 */
#include "data/shell/RedDotUserData.h"

REGISTER_RECORD(RedDotUserData, 270)
