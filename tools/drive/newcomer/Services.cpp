// Partners on the map: the newcomer asks for a find when the contracts cover it and the agency has room for another
// partner, chooses the first partner on offer that can still be signed or raised, signs, and closes what follows.

#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "drive/Driver.h"
#include "drive/newcomer/Newcomer.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/UIButton.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/screens/Pop_FindService.h"

// What the partners' popup shows: the stars against the agency's room for them, and the contracts against the price.
bool Newcomer::CanSignService() {
  const auto world = GameDataMgr::_RouteUserData();
  const auto level = GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(GameDataMgr::_TALvUserData()->lv());
  const int64_t total = world->GetTotalSpotServiceLv();
  return level && total < level->ServiceLimit && total < GameDataMgr::SpotServiceCfgs()->totalServiceLv() &&
         Bag::Contract()->Count() >= world->GetCurGetServicePrice();
}

bool Newcomer::WorkWithServices() {
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  if (top == "Pop_TAStoreServiceInfo") {
    WatchPopup(top);
    return TapAny(
        {CanSignService() ? "Pop_TAStoreServiceInfo.m_UIBtn_GetService" : "Pop_TAStoreServiceInfo.m_UIBtn_Close"});
  }
  if (top != "Pop_FindService") return false;
  WatchPopup(top);
  const auto find = PopMgr::Instance()->Find<Pop_FindService>();
  // After the signing the handshake or the stars play before the popup can be closed.
  if (find->curStatus() != EFindServiceStatus::WaiteChoose) return TapAny({"Pop_FindService.m_UIBtn_Close"}) || true;
  if (find->curSelectService()) return TapAny({"Pop_FindService.m_UIBtn_Sign"});
  for (const auto& cell : find->m_SolFindServiceCellL) {
    if (!cell->node()->ActiveInHierarchy() || !cell->nextSpotServiceLvCfg()) continue;
    if (m_Driver.TryTap(cell->m_UIBtn_Cell->node())) return true;
  }
  // Nobody on offer can be signed any more.
  return TapAny({"Pop_FindService.m_UIBtn_Close"});
}
