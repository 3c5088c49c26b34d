/*
 * Registers the scenery table and draws one of its rows at random.
 */
#include "minigames/bustour/model/TGThemeCfg.h"

#include "core/RandomPicks.h"

REGISTER_TABLE(TGThemeCfg, 550)

Shared<TGThemeCfgItem> TGThemeCfg::RandomGetACfg() const { return _GetRandElement(datas); }
