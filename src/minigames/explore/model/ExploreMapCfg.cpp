/*
 * Registers the explore map table and works out an ad's refill from the row's base amount and
 * growth text.
 */
#include "minigames/explore/model/ExploreMapCfg.h"

REGISTER_TABLE(ExploreMapCfg, 250)

int64_t ExploreMapCfgItem::GetADAddAction() const {
  return CountCaluteUtils::GetCount(EGoodsCountType::AAddBMultFindRoute,
                                    {std::to_string(ADAddAction), ADAddActionGrow});
}
