/*
 * Registers the list cell class, which adds no behaviour here.
 */
#include "ui/screens/SolBase.h"

REGISTER(SolBase)
