#pragma once

#include "data/observers/BaseObserver.h"

class ACHVObseverSimple;

// Counts towards every achievement at once, so the later steps of a chain advance with the one on show.
class ACHVObserver : public BaseObserver {
 public:
  ACHVObserver();

  void InitAchievementHook(const Shared<ACHVObseverSimple>& binding);
  std::vector<Shared<ACHVObseverSimple>> GetObservers() const { return _ActiveAchieveObsever; }

 private:
  void Clear() override;

  std::vector<Shared<ACHVObseverSimple>> _ActiveAchieveObsever;
};
