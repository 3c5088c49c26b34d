/*
 * Registers GroupBase, whose own members are all defined in its header.
 */
#include "ui/screens/GroupBase.h"

REGISTER(GroupBase)
