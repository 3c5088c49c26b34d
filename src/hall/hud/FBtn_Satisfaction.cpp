/*
 * Registers the badge; no behaviour is added to that of FuncButton.
 */
#include "hall/hud/FBtn_Satisfaction.h"

#include "ui/Widgets.h"

REGISTER(FBtn_Satisfaction)
