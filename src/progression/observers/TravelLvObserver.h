#pragma once

#include "data/observers/BaseObserver.h"

struct TravelAgencyLvCfgsItem;

// Raises the agency's level when all three scores reach the next one, and announces it once no other screen is in the
// way.
class TravelLvObserver : public BaseObserver {
 public:
  // Has the events that change a score call `action`; they are registered under `owner`.
  static void ListenToScores(Object* owner, const Action<>& action);

  TravelLvObserver();

  // Raises the level by one at most.
  void CheckTravelLv();

 private:
  // The next level's row, when the scores reach it.
  static Shared<TravelAgencyLvCfgsItem> ReachedNextLevel();
  // A level that was lost to damage comes back to what the scores reach, without a level-up.
  static void RestoreLostLevel();
  void Clear() override;
  bool TryAnnounce();
};
