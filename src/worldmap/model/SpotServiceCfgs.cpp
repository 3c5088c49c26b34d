/*
 * Works out each service's top level and their total when the rows are loaded, and answers
 * look-ups by kind and level.
 */
#include "worldmap/model/SpotServiceCfgs.h"

#include "core/Collections.h"
#include "hall/model/LevelRows.h"

REGISTER_TABLE(SpotServiceCfgs, 330)

Shared<SpotServiceLvCfg> SpotServiceCfgsItem::GetLvCfg(int64_t level) const { return LevelRows::Find(Lv, level); }

void SpotServiceCfgs::DoAfterConfigLoaded() {
  for (const auto& service : datas) {
    service->maxLv = LevelRows::MaxLevel(service->Lv);
    m_TotalServiceLv += service->maxLv;
  }
}

Shared<SpotServiceCfgsItem> SpotServiceCfgs::GetConfig(ESpotServiceType type) const {
  // Type is text, so it is matched against the enum's name.
  return FindFirst(datas, [&](const auto& service) { return service->Type == EnumName(type); });
}

int64_t SpotServiceCfgs::GetTargetLvPerCusGoodRate(const std::string& serviceId, int64_t level) const {
  const auto service = GetConfig(serviceId);
  // Rates add up over the levels rather than replacing each other; an unknown service gives 0.
  return service ? LevelRows::SumUpTo(service->Lv, &SpotServiceLvCfg::PerCusGoodRate, level) : 0;
}
