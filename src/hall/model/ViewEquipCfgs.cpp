/*
 * Serves the facility table through two indexes that are filled once the table has loaded: rows
 * grouped by view, and levels by their own id. Questions about the levels of one facility go to
 * LevelRows, while the search by place walks the rows directly.
 */
#include "hall/model/ViewEquipCfgs.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "hall/model/LevelRows.h"

REGISTER_TABLE(ViewEquipCfgs, 530)

Shared<HallEquipLV> ViewEquipCfgsItem::GetTargetLvCfg(int64_t level) const { return LevelRows::Find(EquipLVs, level); }

int64_t ViewEquipCfgsItem::GetMaxLv() const { return LevelRows::MaxLevel(EquipLVs); }

std::vector<Affect> ViewEquipCfgsItem::GetBeforTargetAffects(const std::string& affectType, int64_t level) const {
  return LevelRows::AffectsUpTo(EquipLVs, affectType, level);
}

void ViewEquipCfgs::DoAfterConfigLoaded() {
  for (const auto& row : datas) {
    // The key is the view's text from the table, which is why GetEquipByView looks up the enum's
    // name.
    m_RowsByView[row->ViewEquipType].push_back(row);
    // If two levels share an id, try_emplace keeps the first.
    for (const auto& level : row->EquipLVs) m_LevelsById.try_emplace(level->ID, level);
  }
}

std::vector<Shared<ViewEquipCfgsItem>> ViewEquipCfgs::GetEquipByView(EViewEquipType view) const {
  return _TryGetValueSafely(m_RowsByView, EnumName(view));
}

std::string ViewEquipCfgs::ConvertSlotTypeToID(const std::string& slotType) const {
  if (const auto row = FindFirst(datas, [&](const auto& each) { return each->DecType == slotType; })) return row->ID;
  Log::e("TravelHallEquipCfgs", "未能获取到插槽类型为:" + slotType + "的配置id");
  return "";
}

Shared<HallEquipLV> ViewEquipCfgs::GetHallEquipLvByLvID(const std::string& levelId) const {
  return _TryGetValueSafely(m_LevelsById, levelId);
}
