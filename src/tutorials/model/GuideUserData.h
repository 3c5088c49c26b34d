#pragma once

#include "data/BaseUserData.h"
#include "tutorials/model/GuideDataModel.h"
#include "tutorials/model/GuideGroupType.h"

// The saved tutorial progress: finished tutorials and finished steps.
class GuideUserData : public BaseUserData {
 public:
  void AfterLoaded() override;
  // A text without the list of finished tutorials has lost them: read as a lost record, what the rest of the save
  // shows the player past counts as finished (PlayedPast). An empty list is a newcomer's.
  std::vector<std::string_view> EssentialMembers() const override { return {"_GuideCompleteDatas"}; }
  // Copies the live model into the saved list before marking the record.
  void SaveData() override;

  // The live model, built on load; the tutorial manager works on it.
  Shared<GuideDataModel> model() const { return m_Model; }
  const std::vector<Shared<GuideCompleteData>>& GuideCompleteDatas() const { return _GuideCompleteDatas; }

  // Reads the saved list, so a tutorial first recorded in the model shows here only after the next SaveData.
  bool IsGuideComplete(GuideGroupType type) const;
  bool IsGuideIdComplete(const std::string& guideId) const;
  void SetGuideIdComplete(const std::string& guideId);

 private:
  std::vector<Shared<GuideCompleteData>> _GuideCompleteDatas;
  std::vector<std::string> _CompleteGuideIds;
  Shared<GuideDataModel> m_Model;
  DERIVED_FIELDS(BaseUserData, _GuideCompleteDatas, _CompleteGuideIds)
};

DECLARE_RECORD(GuideUserData)
