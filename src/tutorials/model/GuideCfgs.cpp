/*
 * Registers GuideCfgs as a data table with the number 280.
 */
#include "tutorials/model/GuideCfgs.h"

REGISTER_TABLE(GuideCfgs, 280)
