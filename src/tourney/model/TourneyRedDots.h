#pragma once

#include "ui/reddot/RedDotTypes.h"

// The tourney's red-dot keys.
namespace RedDotTypes {
RED_DOT_KEY(Tourney, 56);
RED_DOT_KEY(Tourney_Report, 57);
RED_DOT_KEY(Tourney_Start, 58);
}  // namespace RedDotTypes
