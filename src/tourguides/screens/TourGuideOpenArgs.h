#pragma once

// What the screens of the tour guides are opened with.

#include "data/goods/GoodsItem.h"
#include "engine/Engine.h"

struct TGCfgsItem;
class TGUserDataArgs;

struct Pop_ADSpeedTGTimeOpenArgs {
  Shared<TGUserDataArgs> m_TGData;
};

struct Pop_NewTGInfoOpenArgs {
  bool m_IsTg = false;
  bool m_IsOmnipotent = false;
  int64_t m_Amount = 0;
  std::string m_ID;
};

struct Pop_TGConvertOpenArgs {
  GoodsItem m_Source, m_Target;
};

struct Pop_TGDetailsOpenArgs {
  Shared<const TGCfgsItem> m_TgCfg;
};
