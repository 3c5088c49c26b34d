#include "hall/observers/CusObserver.h"

#include "core/MEventCentre.h"
#include "core/NotBuilt.h"
#include "progression/observers/GameObserverMgr.h"

REGISTER_OBSERVER(CusObserver)

CusObserver::CusObserver() {
  MEventCentre::AddListener(this, MEventType::OnCusRelationLvChangedArgs,
                            Bind(this, &CusObserver::OnRelationLvChanged));
  MEventCentre::AddListener<OnUIChangedArgs>(this, MEventType::OnUIChangedArgs,
                                             Bind(this, [this](auto&) { TryOpen(); }));
}

void CusObserver::OnRelationLvChanged(const OnCommonStringArgs& customer) {
  if (std::ranges::count(CusRelationLvChangedQ, customer.msg) == 0) CusRelationLvChangedQ.push_back(customer.msg);
  TryOpen();
}

void CusObserver::TryOpen() {
  if (CusRelationLvChangedQ.empty()) return;
  NotBuilt("PopMgr and StackPopMgr: wait while either has an active popup");
  OpenCusRelationLvChangedPop();
}

bool CusObserver::OpenCusRelationLvChangedPop() {
  if (CusRelationLvChangedQ.empty()) return false;
  const std::string customerId = CusRelationLvChangedQ.front();
  CusRelationLvChangedQ.pop_front();
  NotBuilt("Pop_CusLvUp " + customerId);
  return true;
}
