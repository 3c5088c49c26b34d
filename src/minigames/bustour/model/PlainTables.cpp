// The tables of the bus tour that are plain rows, with no rules of their own.

#include "minigames/bustour/model/StationAwardPreviewPools.h"
#include "minigames/bustour/model/TGShopCfgs.h"

REGISTER_TABLE(StationAwardPreviewPools, 540)
REGISTER_TABLE(TGShopCfgs, 560)
