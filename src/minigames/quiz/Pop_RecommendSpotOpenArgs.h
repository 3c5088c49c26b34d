#pragma once

// What the quiz at the hall's desk is opened with.

#include "engine/Engine.h"

struct RECOMMSpotItem;

struct Pop_RecommendSpotOpenArgs {
  std::string m_CusCfgId, m_RouteCfgId, m_EquipCfgId;
  int64_t m_EquipLv = 0;
  Shared<const RECOMMSpotItem> m_RECOMMSpotItem;
};
