#pragma once

#include "data/observers/BaseObserver.h"
#include "progression/model/ProgressionEvents.h"

class DMObseverSimple;
struct OnDailyMissionResetArgs;

// Counts towards today's missions, and moves on to the new ones when they are drawn.
class DMObserver : public BaseObserver {
 public:
  DMObserver();

  void Init();

 private:
  void Clear() override;
  void OnDailyReset(const OnDailyMissionResetArgs& reset);

  std::vector<Shared<DMObseverSimple>> _ActiveDMObsever;
};
