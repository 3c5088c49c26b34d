#pragma once

#include "data/observers/BaseObserver.h"

// Notes when the game last ran, grants what accrued while it did not, and restarts it after a long absence.
class OnlineObserver : public BaseObserver {
 public:
  OnlineObserver();

  // At every game start, and at every return to the app that does not start the game again.
  void Start() override;
  // Spawns the customers who came meanwhile, once the street and the hall can be seen.
  void CaluteOfflineSignCus();

  // Unix seconds, to within five; the first read stores the present.
  int64_t lastOnlineTime() const;
  // The last time noted while the game ran before this start.
  int64_t LastOfflineTime() const { return lastOfflineTime; }
  // Seconds played, in steps of five.
  int64_t gameTotalTime() const;

 private:
  void Clear() override;
  void ReStartRecord();
  void RecordTick();
  void CaluteOfflineInBusCus();
  void CaluteOfflineExplorePower();
  void OnComeBackInGame_NoArgs();
  int64_t SecondsAway() const;
  // 0 for an interval that is not positive.
  float IntervalsAway(float interval) const;
  // Where the next absence starts: the last time noted, or the last start of this run if that came later.
  int64_t CountedUntil() const;

  int64_t lastOfflineTime = 0;
  int64_t m_StartedAt = 0;  // the last start of this run, which counted the absence before it
};
