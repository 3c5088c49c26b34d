/*
 * Registers both component types; what they do stands in the header.
 */
#include "engine/render/SortingGroup.h"

REGISTER(SortingGroup)
REGISTER(SceneInset)
