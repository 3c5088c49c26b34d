#include "data/shop/DailyStoreDataArgs.h"

#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/shop/ShopExcCfgs.h"
#include "data/shop/StoreUserData.h"

void DailyStoreDataArgs::GenNewData() {
  GameDataMgr::_StoreUserData()->GetStoreExcData(ShopExcCfgs::kDailyList);
  GameDataMgr::_StoreUserData()->GetStoreExcData(ShopExcCfgs::kTourGuideList);
  MEventCentre::Broadcast(MEventType::OnLookAdNoArgs);
  Save();
}
