#pragma once

// The progress of one tutorial.
struct GuideCompleteData {
  GuideCompleteData() = default;
  explicit GuideCompleteData(std::string guideType) : GuideType(std::move(guideType)) {}

  std::string GuideType;  // a GuideGroupType
  std::optional<std::string> LastGuideStepId;
  bool IsComplete = false;
  FIELDS(GuideType, LastGuideStepId, IsComplete)
};

// The live progress of all tutorials, by name. It shares its entries with the saved list it was built from.
class GuideDataModel {
 public:
  explicit GuideDataModel(const std::vector<Shared<GuideCompleteData>>& guideDatas);

  Shared<GuideCompleteData> FindGuideData(const std::string& guideType) const;
  std::vector<Shared<GuideCompleteData>> GetDataList() const;

  bool IsGuideComplete(const std::string& guideType) const;
  // In memory only; GuideUserData::SaveData makes it last.
  void SetGuideComplete(const std::string& guideType);

  std::string GetLastGuideStepId(const std::string& guideType) const;
  void SetLastGuideStep(const std::string& guideType, const std::string& guideStepId);

 private:
  GuideCompleteData& FindOrAdd(const std::string& guideType);

  OrderedMap<std::string, Shared<GuideCompleteData>> _GuideDatasDic;
};
