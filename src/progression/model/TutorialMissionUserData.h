#pragma once

#include "data/BaseUserData.h"

// Where the player stands in the sequence of tutorial missions.
class TutorialMissionUserData : public BaseUserData {
 public:
  int CurrentMissionOrder = 1;  // past the last row once the sequence is over
  int64_t ActionProgress = 0;

  // These two also mirror the value into the preferences; neither marks the record.
  void SetCurrentMissionOrder(int order);
  void SetActionProgress(int64_t progress);

  void SetMission(int order);
  void PrevMission();
  // False when the sequence has ended; the caller then saves the record.
  bool NextMission();

  bool HasMission() const;
  bool HasDone() const;

  // An order outside the table's rows, and one step past them, comes back within them.
  void AfterLoaded() override;

 private:
  bool MoveTo(int order);

  DERIVED_FIELDS(BaseUserData, CurrentMissionOrder, ActionProgress)
};

DECLARE_RECORD(TutorialMissionUserData)
