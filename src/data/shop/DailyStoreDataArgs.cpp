/*
 * Has the exchange lists renewed on the first init and on each new day, then broadcasts and saves.
 */
#include "data/shop/DailyStoreDataArgs.h"

#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/daily/DailyUserData.h"
#include "data/shop/ShopExcCfgs.h"
#include "data/shop/StoreUserData.h"

REGISTER_DAILY_PART(DailyStoreDataArgs, 70)

void DailyStoreDataArgs::GenNewData() {
  // The result is dropped: the call matters because it draws both lists when their day is over.
  GameDataMgr::_StoreUserData()->GetStoreExcData(ShopExcCfgs::kDailyList);
  GameDataMgr::_StoreUserData()->GetStoreExcData(ShopExcCfgs::kTourGuideList);
  MEventCentre::Broadcast(MEventType::OnLookAdNoArgs);
  Save();
}
