/*
 * Registers the Drawable component, which leaves the drawing itself to derived classes.
 */
#include "engine/render/Drawable.h"

REGISTER(Drawable)
