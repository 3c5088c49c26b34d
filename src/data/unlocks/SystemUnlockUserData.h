#pragma once

#include "data/BaseUserData.h"

// The features unlocked so far. They stay unlocked when their conditions stop holding.
class SystemUnlockUserData : public BaseUserData {
 public:
  bool CheckSystemIsUnlock(const std::string& id) const;
  // Raises OnSystemUnlockArgs the first time.
  void SetSystemUnlock(const std::string& id);

  std::vector<std::string> unlockSystemIds;
  DERIVED_FIELDS(BaseUserData, unlockSystemIds)
};

DECLARE_RECORD(SystemUnlockUserData)
