#pragma once

#include "data/observers/BaseObserver.h"
#include "progression/model/IActionCondition.h"

class BaseTMObserver;
struct TutorialMissionCfgsItem;

// Counts towards the current tutorial mission.
class TMObserver : public BaseObserver {
 public:
  TMObserver() { ObserveCurrentMission(); }

  void ObserveCurrentMission();
  void ObserveMission(const Shared<TutorialMissionCfgsItem>& mission);
  // Nil, with an error, when nothing is observed or its kind is unknown.
  EActionConditionType GetActionType() const;

 private:
  void Clear() override;

  Shared<BaseTMObserver> _CurrentObserve;
};

// Pays for a finished tutorial mission and starts the next one.
class GetTutorialMissionAwards {
 public:
  explicit GetTutorialMissionAwards(const std::string& missionId);

  // False unless the mission is the current one, and done.
  bool ClaimAwards() const;

 private:
  Shared<TutorialMissionCfgsItem> missionCfg;
};
