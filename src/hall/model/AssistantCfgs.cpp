/*
 * Answers questions about assistant levels by passing an assistant's level rows to the shared
 * LevelRows helpers, and finds the assistants that do a given job.
 */
#include "hall/model/AssistantCfgs.h"

#include "core/Collections.h"
#include "hall/model/LevelRows.h"

REGISTER_TABLE(AssistantCfgs, 470)

Shared<AssistantLVsItem> AssistantCfgsItem::GetTagrtLvCfg(int64_t level) const {
  return LevelRows::Find(AssistantLVs, level);
}

int64_t AssistantCfgsItem::GetMaxLv() const { return LevelRows::MaxLevel(AssistantLVs); }

std::vector<Affect> AssistantCfgsItem::GetBeforTargetAffects(const std::string& affectType, int64_t lv) const {
  return LevelRows::AffectsUpTo(AssistantLVs, affectType, lv);
}

std::vector<Shared<AssistantCfgsItem>> AssistantCfgs::GetAssistantCfgByJob(EAssistantJob job) const {
  // Job is text in the table, so the enum value is compared by its name.
  return _Where(datas, [&](const auto& row) { return row->Job == EnumName(job); });
}
