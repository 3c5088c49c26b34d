/*
 * Saves tutorial progress and reports finished steps to analytics. The model is built from the
 * saved list on load, and each save copies its entries back, so AfterLoaded must have run before
 * SaveData.
 */
#include "tutorials/model/GuideUserData.h"

#include "core/Collections.h"
#include "platform/analytics/MStatistics.h"
#include "tutorials/model/GuideReportCfgs.h"

REGISTER_RECORD(GuideUserData, 10)

void GuideUserData::AfterLoaded() { m_Model = MakeShared<GuideDataModel>(_GuideCompleteDatas); }

void GuideUserData::SaveData() {
  _GuideCompleteDatas = m_Model->GetDataList();
  BaseUserData::SaveData();
}

bool GuideUserData::IsGuideComplete(GuideGroupType type) const {
  const std::string name = EnumName(type);
  const auto entry = FindFirst(_GuideCompleteDatas, [&](const auto& each) { return each->GuideType == name; });
  return entry && entry->IsComplete;
}

bool GuideUserData::IsGuideIdComplete(const std::string& guideId) const { return Contains(_CompleteGuideIds, guideId); }

void GuideUserData::SetGuideIdComplete(const std::string& guideId) {
  // A step that is already listed stops here, so it is neither stored twice nor reported again.
  if (IsGuideIdComplete(guideId)) return;
  _CompleteGuideIds.push_back(guideId);
  SaveData();
  if (const auto report = GameDataMgr::GuideReportCfgs()->GetReportCfgByGuideCfgID(guideId)) {
    MStatistics::OnTutorial(report->ID);
  }
}
