#pragma once

#include "data/daily/BaseDailyUserDatas.h"
#include "progression/model/MissionProgress.h"

struct DailyMissionCfgsItem;

// One of today's missions.
struct DailyMissionUserDatasArgs : MissionProgress {
  DailyMissionUserDatasArgs() = default;
  explicit DailyMissionUserDatasArgs(const std::string& missionId);

  OrderedMap<std::string, std::string> m_AwardD;  // goods id to count, frozen at the draw
  DERIVED_FIELDS(MissionProgress, m_AwardD)

  std::vector<GoodsItem> GetAwards() const;
  float GetProgress() const;  // as a fraction of the target
  // Whether the target has been reached, now or earlier.
  bool CheckProgress();
  bool ClaimAwards();

 private:
  Shared<DailyMissionCfgsItem> FindRow() const;
};

// Today's missions. They are drawn anew at midnight, and unclaimed awards are lost with the old ones.
class DailyMissionUserDataArgs : public BaseDailyUserDatas {
 public:
  void OnFirstInit() override { GenNewMissions(); }
  void OnPassDay() override { GenNewMissions(); }

  // Draws one mission from each pool, never two of one action kind.
  void GenNewMissions();
  // In draw order, but with the complete-them-all mission first. Missions that the table has lost are left out.
  std::vector<Shared<DailyMissionUserDatasArgs>> GetMissions() const;
  Shared<DailyMissionUserDatasArgs> FindMission(const std::string& missionId) const;

 private:
  OrderedMap<std::string, Shared<DailyMissionUserDatasArgs>> _ExcuteMissions;
  DERIVED_FIELDS(BaseDailyUserDatas, _ExcuteMissions)
};
