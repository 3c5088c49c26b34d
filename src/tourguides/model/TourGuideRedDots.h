#pragma once

#include "ui/reddot/RedDotTypes.h"

// The tour guides' red-dot keys: the guides and the tour groups.
namespace RedDotTypes {
RED_DOT_KEY(TourGuide, 18);
RED_DOT_KEY(TourGuide_Compound, 19);
RED_DOT_KEY(TourGuide_LvUp, 21);
RED_DOT_KEY(TourGuide_Find, 23);
RED_DOT_KEY(TourGuideUp, 42);
RED_DOT_KEY(Travel_Go, 51);
RED_DOT_KEY(Travel_Get, 52);
RED_DOT_KEY(Travel_Go_Item, 53);
RED_DOT_KEY(Travel_Get_Item, 54);
}  // namespace RedDotTypes
