/*
 * Makes and starts one binding for each achievement row when constructed, and keeps them until
 * Clear.
 */
#include "progression/observers/ACHVObserver.h"

#include "data/observers/GameObserverMgr.h"
#include "progression/observers/ProgressBindings.h"

REGISTER_OBSERVER(ACHVObserver, 20)

ACHVObserver::ACHVObserver() {
  for (const auto& row : GameDataMgr::AchievementCfgs()->datas)
    InitAchievementHook(MakeShared<ACHVObseverSimple>(row->ID));
}

void ACHVObserver::InitAchievementHook(const Shared<ACHVObseverSimple>& binding) {
  binding->Init();
  _ActiveAchieveObsever.push_back(binding);
}

void ACHVObserver::Clear() {
  // The list is emptied before the bindings are released, so nothing can reach a released one
  // through it.
  for (const auto& binding : std::exchange(_ActiveAchieveObsever, {})) binding->DisInit();
}
