#pragma once

#include "data/BaseUserData.h"
#include "progression/model/MissionProgress.h"

struct AchievementUserDataArgs : MissionProgress {
  // Whether the target has been reached, now or earlier.
  bool CheckProgress();
  bool ClaimAwards();
};

// The player's progress in every achievement that was ever looked up.
class AchievementUserData : public BaseUserData {
 public:
  // Creates the entry when it is missing; false only for an id that the table lacks.
  bool Find(const std::string& id, Shared<AchievementUserDataArgs>& entry);
  Shared<AchievementUserDataArgs> GetNewItem(const std::string& id);
  std::vector<Shared<AchievementUserDataArgs>> GetList() const;

 private:
  OrderedMap<std::string, Shared<AchievementUserDataArgs>> m_AchievementDatasD;
  DERIVED_FIELDS(BaseUserData, m_AchievementDatasD)
};

DECLARE_RECORD(AchievementUserData)
