/*
 * Only registers the component; its few methods stand in the header.
 */
#include "characters/CharacterBoneNode.h"

REGISTER(CharacterBoneNode)
