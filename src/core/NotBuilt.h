#pragma once

#include <string_view>

// Stands where the game would call a feature that does not exist yet. The caller goes on as if the player declined.
void NotBuilt(std::string_view feature);
