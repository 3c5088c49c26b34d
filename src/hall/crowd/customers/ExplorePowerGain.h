#pragma once

#include <cstdint>

class CharacterNode;

// Pays explore power that a character has brought in. It flies to its button while the player watches that character's
// view, and is added at once otherwise. The last addition may pass the limit.
void GainExplorePower(int64_t amount, const CharacterNode& source);
