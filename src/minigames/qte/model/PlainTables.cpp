// The tables of the timed games that are plain rows, with no rules of their own.

#include "minigames/qte/model/QTEFoodCfgs.h"
#include "minigames/qte/model/QTEFoodPacCfgs.h"
#include "minigames/qte/model/QTELiveRoomCfgs.h"
#include "minigames/qte/model/QTEShopCabinetCfgs.h"
#include "minigames/qte/model/QTEShopItemCfgs.h"

REGISTER_TABLE(QTEFoodCfgs, 50)
REGISTER_TABLE(QTEFoodPacCfgs, 60)
REGISTER_TABLE(QTELiveRoomCfgs, 20)
REGISTER_TABLE(QTEShopCabinetCfgs, 40)
REGISTER_TABLE(QTEShopItemCfgs, 30)
