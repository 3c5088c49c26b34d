#pragma once

#include "ui/reddot/RedDotTypes.h"

// The world map's red-dot keys: spots, branch stores and spot services.
namespace RedDotTypes {
RED_DOT_KEY(Spot, 26);
RED_DOT_KEY(SpotBuild, 46);
RED_DOT_KEY(SpotBuild_Item, 47);
RED_DOT_KEY(Spot_Sign, 48);
RED_DOT_KEY(Spot_Sign_Item, 49);
RED_DOT_KEY(SpotBuild_Complete, 50);
RED_DOT_KEY(Service_Dot, 55);
}  // namespace RedDotTypes
