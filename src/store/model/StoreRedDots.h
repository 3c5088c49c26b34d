#pragma once

#include "ui/reddot/RedDotTypes.h"

// The store's red-dot keys.
namespace RedDotTypes {
RED_DOT_KEY(FbtnShop, 36);
RED_DOT_KEY(ShopExc, 37);
RED_DOT_KEY(ShopAdsAward, 38);
RED_DOT_KEY(ShopAdsAward_Complete, 39);
RED_DOT_KEY(ShopFreeExc, 40);
}  // namespace RedDotTypes
