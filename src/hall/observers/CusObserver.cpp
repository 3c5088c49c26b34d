/*
 * Relation level events put customer ids into a queue, and TryOpen takes out one at a time when
 * neither popup manager has a popup open. A blocked id stays queued until the next UI change or
 * level event tries again.
 */
#include "hall/observers/CusObserver.h"

#include "core/MEventCentre.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/HallEvents.h"
#include "hall/screens/Pop_CusLvUp.h"
#include "ui/UIEvents.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/StackPopMgr.h"

REGISTER_OBSERVER(CusObserver, 180)

CusObserver::CusObserver() {
  MEventCentre::AddListener(this, MEventType::OnCusRelationLvChangedArgs,
                            Bind(this, &CusObserver::OnRelationLvChanged));
  MEventCentre::AddListener<OnUIChangedArgs>(this, MEventType::OnUIChangedArgs,
                                             Bind(this, [this](auto&) { TryOpen(); }));
}

void CusObserver::OnRelationLvChanged(const OnCommonStringArgs& customer) {
  // A customer who rises twice while waiting gets one popup. Once shown, the same id can be queued
  // again.
  if (std::ranges::count(CusRelationLvChangedQ, customer.msg) == 0) CusRelationLvChangedQ.push_back(customer.msg);
  TryOpen();
}

void CusObserver::TryOpen() {
  if (CusRelationLvChangedQ.empty()) return;
  if (PopMgr::Instance()->GetNowActivePopAmount() > 0 || StackPopMgr::Instance()->GetNowActivePopAmount() > 0) return;
  OpenCusRelationLvChangedPop();
}

bool CusObserver::OpenCusRelationLvChangedPop() {
  if (CusRelationLvChangedQ.empty()) return false;
  // The id is copied and removed before the popup opens. If opening raises a UI change, TryOpen
  // then can't find the same customer at the front.
  const std::string customerId = CusRelationLvChangedQ.front();
  CusRelationLvChangedQ.pop_front();
  Pop_CusLvUp::Open(Common_StringArgs{customerId});
  return true;
}
