/*
 * Looks up and changes tutorial progress through a map from tutorial name to entry. Reads leave
 * the map alone and treat an unknown name as not complete with an empty last step, while the
 * setters add a missing entry through FindOrAdd.
 */
#include "tutorials/model/GuideDataModel.h"

#include "core/Collections.h"
#include "tutorials/model/GuideUserData.h"

GuideDataModel::GuideDataModel(const std::vector<Shared<GuideCompleteData>>& guideDatas) {
  // If two entries have the same name, the later one wins.
  for (const auto& entry : guideDatas) _GuideDatasDic[entry->GuideType] = entry;
}

Shared<GuideCompleteData> GuideDataModel::FindGuideData(const std::string& guideType) const {
  return _TryGetValueSafely(_GuideDatasDic, guideType);
}

std::vector<Shared<GuideCompleteData>> GuideDataModel::GetDataList() const { return _ToList(_GuideDatasDic); }

bool GuideDataModel::IsGuideComplete(const std::string& guideType) const {
  const auto entry = FindGuideData(guideType);
  return entry && entry->IsComplete;
}

void GuideDataModel::SetGuideComplete(const std::string& guideType) { FindOrAdd(guideType).IsComplete = true; }

std::string GuideDataModel::GetLastGuideStepId(const std::string& guideType) const {
  const auto entry = FindGuideData(guideType);
  return entry ? entry->LastGuideStepId.value_or("") : "";
}

void GuideDataModel::SetLastGuideStep(const std::string& guideType, const std::string& guideStepId) {
  FindOrAdd(guideType).LastGuideStepId = guideStepId;
  GameDataMgr::_GuideUserData()->SaveData();
}

GuideCompleteData& GuideDataModel::FindOrAdd(const std::string& guideType) {
  auto& entry = _GuideDatasDic[guideType];
  // Indexing puts a null pointer under a new name, so it is filled before it is dereferenced.
  if (!entry) entry = MakeShared<GuideCompleteData>(guideType);
  return *entry;
}
