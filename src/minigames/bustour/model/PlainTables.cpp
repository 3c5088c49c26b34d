// The tables of the bus tour and its mini-games that are plain rows, with no rules of their own.

#include "minigames/bustour/model/QTEFoodCfgs.h"
#include "minigames/bustour/model/QTEFoodPacCfgs.h"
#include "minigames/bustour/model/QTELiveRoomCfgs.h"
#include "minigames/bustour/model/QTEShopCabinetCfgs.h"
#include "minigames/bustour/model/QTEShopItemCfgs.h"
#include "minigames/bustour/model/StationAwardPreviewPools.h"
#include "minigames/bustour/model/TGShopCfgs.h"

REGISTER_TABLE(QTEFoodCfgs)
REGISTER_TABLE(QTEFoodPacCfgs)
REGISTER_TABLE(QTELiveRoomCfgs)
REGISTER_TABLE(QTEShopCabinetCfgs)
REGISTER_TABLE(QTEShopItemCfgs)
REGISTER_TABLE(StationAwardPreviewPools)
REGISTER_TABLE(TGShopCfgs)
