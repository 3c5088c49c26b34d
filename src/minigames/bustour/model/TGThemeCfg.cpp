#include "minigames/bustour/model/TGThemeCfg.h"

#include "core/RandomPicks.h"

REGISTER_TABLE(TGThemeCfg)

Shared<TGThemeCfgItem> TGThemeCfg::RandomGetACfg() const { return _GetRandElement(datas); }
