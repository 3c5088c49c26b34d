/*
 * Registers the satisfaction button's component and adds no behaviour of its own here.
 */
#include "app/hud/FBtn_Satisfaction.h"

#include "ui/widgets/KVText.h"

REGISTER(FBtn_Satisfaction)
