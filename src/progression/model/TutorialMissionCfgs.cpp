/*
 * Sorts the missions by Order after loading, so that one can be fetched by its position.
 */
#include "progression/model/TutorialMissionCfgs.h"

#include "core/Log.h"

REGISTER_TABLE(TutorialMissionCfgs, 110)

void TutorialMissionCfgs::DoAfterConfigLoaded() {
  std::ranges::stable_sort(datas, {}, [](const auto& row) { return row->Order; });
}

Shared<TutorialMissionCfgsItem> TutorialMissionCfgs::GetMissionByOrder(int order) const {
  if (order > std::ssize(datas)) return nullptr;
  if (order <= 0) {
    Log::e(fmt::format("Index Error, index={0},tutorialMissionCfgs.Count={1}", order - 1, datas.size()));
    return nullptr;
  }
  // Order 3 reads datas[2]. A gap or repeat in the table makes the row's own Order differ; that is
  // logged, and the row is returned all the same.
  const auto& row = datas[order - 1];
  if (row->Order != order)
    Log::e(fmt::format("Config order not match,result.Order={0},request order={1}", row->Order, order));
  return row;
}
