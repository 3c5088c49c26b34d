/*
 * Indexes the report rows by tutorial step once the table is loaded, for lookup by step id.
 */
#include "tutorials/model/GuideReportCfgs.h"

#include "core/Collections.h"

REGISTER_TABLE(GuideReportCfgs, 260)

void GuideReportCfgs::DoAfterConfigLoaded() {
  for (const auto& row : datas) {
    // Emplacing leaves an existing entry alone, so the earliest row stays.
    if (!row->GuideCfgID.empty()) m_GuideMapReportDic.try_emplace(row->GuideCfgID, row);
  }
}

Shared<GuideReportCfgsItem> GuideReportCfgs::GetReportCfgByGuideCfgID(const std::string& guideID) const {
  return _TryGetValueSafely(m_GuideMapReportDic, guideID);
}
