// Set-up for scripts: `visit SpeCus_3` has a special customer come now, whatever its conditions. Its node is
// named after it: `tap SpeCus_3/TapArea`.

#include "drive/Visitors.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "data/GameDataMgr.h"
#include "drive/DriveFailure.h"
#include "drive/script/ScriptCommand.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/model/DailySpCusUserDataArgs.h"
#include "hall/model/SpecCustomerCfgs.h"

void SendVisitor(const std::string& id) {
  const auto row = GameDataMgr::SpecCustomerCfgs()->GetConfig(id);
  if (!row) throw DriveFailure("there is no special customer " + id);
  const auto& observer = SpecialCustomerObserver::Instance();
  if (row->CusType == EnumName(ESpCusType::Debuff)) {
    observer->StopDebuffSpCusTimer();
    observer->TrySpawnDebuffSpCus(id);
  } else {
    observer->StopBuffSpCusTimer();
    SpecialCustomerObserver::Today()->EnqueueBuffSpCusId(id);
    observer->TrySpawnBuffSpCus(id);
  }
  GameFactoryMgr::CustomerFactory->allCusGroupD.back().second->m_Ins->node()->SetName(id);
}

namespace {

const ScriptCommand kVisit("visit", [](Driver&, Words& words) { SendVisitor(words.Take("the special customer")); });

}  // namespace
