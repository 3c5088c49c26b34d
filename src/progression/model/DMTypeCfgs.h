#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "progression/model/MissionRow.h"

struct DailyMissionCfgsItem : MissionRow {
  std::string FID;  // the pool's id
  std::string TypeID;
  int64_t Weight = 0;
  std::vector<Condition> Invalid;  // no longer drawn once all of these hold
  std::vector<Condition> Unlock;
  DERIVED_FIELDS(MissionRow, FID, TypeID, Weight, Invalid, Unlock)

  int GetWeight() const { return static_cast<int>(Weight); }
};

// A pool of daily missions, one of which is drawn each day.
struct DMTypeCfgsItem {
  std::string ID;
  std::string Type;
  std::vector<Shared<DailyMissionCfgsItem>> DailyMissionCfgs;
  FIELDS(ID, Type, DailyMissionCfgs)

  std::vector<Shared<DailyMissionCfgsItem>> GetUnlockAndValidMission() const;
};

class DMTypeCfgs : public BaseCfgs<DMTypeCfgsItem> {
 public:
  Shared<DailyMissionCfgsItem> GetDailyMissionCfg(const std::string& missionId) const;
  // Whether this is the mission that asks for the other daily missions to be completed.
  bool CheckMissionTypeIsCompleteAllMission(const std::string& missionId) const;

 protected:
  void DoAfterConfigLoaded() override;

 private:
  OrderedMap<std::string, Shared<DailyMissionCfgsItem>> m_DailyMissionD;
};

DECLARE_TABLE(DMTypeCfgs)
