#pragma once

#include "data/observers/BaseObserver.h"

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
  void Clear() override;
  bool TryAnnounce();
};
