/*
 * Answers questions about the level table by searching its rows, and takes the player's current
 * level from the saved record.
 */
#include "hall/model/TravelAgencyLvCfgs.h"

#include "core/Collections.h"
#include "hall/model/TALvUserData.h"

REGISTER_TABLE(TravelAgencyLvCfgs, 290)

std::vector<Shared<TravelAgencyLvUnlockCfg>> TravelAgencyLvCfgsItem::GetUnlockItemByType(
    ETravelAgencyLvUnlockType type) const {
  return _Where(Unlock, [&](const auto& entry) { return entry->UnlockType == EnumName(type); });
}

Shared<TravelAgencyLvCfgsItem> TravelAgencyLvCfgs::GetCfgByLevel(int64_t level) const {
  return FindFirst(datas, [&](const auto& row) { return row->Lv == level; });
}

int64_t TravelAgencyLvCfgs::GetNowLvNeedScore(int scoreType) const {
  const int64_t level = GameDataMgr::_TALvUserData()->lv();
  const auto current = GetCfgByLevel(level);
  const auto next = GetCfgByLevel(level + 1);
  // Both rows are needed for a difference: 100 at this level and 250 at the next give 150,
  // whatever the player has scored so far.
  if (!current || !next) return 0;
  switch (scoreType) {
    case kMainScore:
      return next->MainTAScore - current->MainTAScore;
    case kGuideScore:
      return next->TGScore - current->TGScore;
    // An unknown score type ends in the default and gives 0.
    case kSpotScore:
      return next->SpotScore - current->SpotScore;
    default:
      return 0;
  }
}
