#pragma once

#include "data/goods/GoodsItem.h"

// What the offers of a special mission and of a timed game are opened with.
struct Pop_SpMissionGetOpenArgs {
  std::string m_RoleId, m_MissionId, m_MissionCfgId;
  std::vector<GoodsItem> m_AwardL, m_ConsumeL;
};

struct Pop_QTEMissionGetOpenArgs {
  std::string m_RoleId, m_MissionCfgId;
  std::vector<GoodsItem> m_AwardL;
};
