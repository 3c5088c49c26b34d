/*
 * Registers the clip component, whose behaviour lies wholly in its header.
 */
#include "engine/ui/RectClip.h"

REGISTER(RectClip)
