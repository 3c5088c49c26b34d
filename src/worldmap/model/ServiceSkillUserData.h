#pragma once

#include "data/BaseUserData.h"

// The level of each service skill. Levels never go down, so each one's effects are applied exactly once.
class ServiceSkillUserData : public BaseUserData {
 public:
  // Each level within 0 and its skill's last; a skill the tables do not know is dropped.
  void ClampLoaded() override;

  int64_t GetLv(const std::string& skillId) const;
  bool IsMaxLv(const std::string& skillId) const;
  void SetLv(const std::string& skillId, int64_t level);

 private:
  OrderedMap<std::string, int64_t> m_ServiceLvDataD;
  DERIVED_FIELDS(BaseUserData, m_ServiceLvDataD)
};

DECLARE_RECORD(ServiceSkillUserData)
