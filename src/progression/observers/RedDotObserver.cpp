/*
 * Keeps the red dot of the spot services in step with the contracts in the bag. Start subscribes
 * to changes in the bag, and a change in contracts runs ServiceDotCheck, which works out the state
 * and tells ReddotMgr only when it differs. The agency level and the service price matter too, but
 * a change in them alone does not reach this listener.
 */
#include "progression/observers/RedDotObserver.h"

#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/observers/GameObserverMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "ui/reddot/ReddotMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapRedDots.h"
#include "worldmap/model/WorldMapSysIDs.h"

REGISTER_OBSERVER(RedDotObserver, 210)

void RedDotObserver::Start() {
  MEventCentre::AddListener(this, MEventType::OnBagGoodsItemCountChangedArgs,
                            Bind(this, &RedDotObserver::OnBagGoodsItemCountChanged));
}

void RedDotObserver::OnBagGoodsItemCountChanged(const OnBagGoodsItemCountChangedArgs& change) {
  if (change.id == GoodsID::ID_Contract) ServiceDotCheck();
}

void RedDotObserver::ServiceDotCheck() {
  const auto dots = ReddotMgr::Instance();
  // Until then the dot keeps whatever state it has.
  if (!dots->IsInit() || !SystemUnlockHelper::CheckIsUnlock(SysID::FBtn_SpotService)) return;

  const auto routes = GameDataMgr::_RouteUserData();
  const auto agency = GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(GameDataMgr::_TALvUserData()->lv());
  // Dark without a level row or at the limit: with a ServiceLimit of 10 and a total level of 10,
  // no number of contracts lights it.
  const bool isLit = agency && routes->GetTotalSpotServiceLv() < agency->ServiceLimit &&
                     Bag::Contract()->Count() >= routes->GetCurGetServicePrice();
  if (isLit != dots->GetKeyState(RedDotTypes::Service_Dot)) dots->MarkReddot(RedDotTypes::Service_Dot, isLit);
}
