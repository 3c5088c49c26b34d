/*
 * Registers the table of guide rarities and finds the first row of a given quality.
 */
#include "tourguides/model/TGRarityCfgs.h"

#include "core/Collections.h"

REGISTER_TABLE(TGRarityCfgs, 450)

Shared<TGRarityCfgsItem> TGRarityCfgs::GetTargetQualityCfgs(int64_t quality) const {
  return FindFirst(datas, [&](const auto& rarity) { return rarity->Quality == quality; });
}
