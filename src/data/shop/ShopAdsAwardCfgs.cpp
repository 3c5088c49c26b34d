/*
 * Registers the table of ad awards, which needs no code beyond BaseCfgs.
 */
#include "data/shop/ShopAdsAwardCfgs.h"

REGISTER_TABLE(ShopAdsAwardCfgs, 150)
