#pragma once

// What the screens of the world map are opened with.

#include "engine/Engine.h"

struct SecondAreaItem;
struct TAStoreCfgsItem;

struct Pop_SpotServiceMenueOpenArgs {
  Ref<Component> m_SpotServicePoint;
  std::vector<Ref<Component>> m_TAStorePointL;
};

struct Pop_TAStoreInfoOpenArgs {
  Shared<const TAStoreCfgsItem> m_TAStoreCfg;
  Shared<const SecondAreaItem> m_SecondAreaCfg;
};
