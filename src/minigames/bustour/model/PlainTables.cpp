// The tables of the bus tour and its mini-games that are plain rows, with no rules of their own.

#include "minigames/bustour/model/QTEFoodCfgs.h"
#include "minigames/bustour/model/QTEFoodPacCfgs.h"
#include "minigames/bustour/model/QTELiveRoomCfgs.h"
#include "minigames/bustour/model/QTEShopCabinetCfgs.h"
#include "minigames/bustour/model/QTEShopItemCfgs.h"
#include "minigames/bustour/model/StationAwardPreviewPools.h"
#include "minigames/bustour/model/TGShopCfgs.h"

REGISTER_TABLE(QTEFoodCfgs, 50)
REGISTER_TABLE(QTEFoodPacCfgs, 60)
REGISTER_TABLE(QTELiveRoomCfgs, 20)
REGISTER_TABLE(QTEShopCabinetCfgs, 40)
REGISTER_TABLE(QTEShopItemCfgs, 30)
REGISTER_TABLE(StationAwardPreviewPools, 540)
REGISTER_TABLE(TGShopCfgs, 560)
