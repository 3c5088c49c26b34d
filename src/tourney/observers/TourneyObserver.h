#pragma once

#include "data/observers/BaseObserver.h"

// Offers, once after each start, to resume a round left under way, and keeps the tourney's red dots lit.
class TourneyObserver : public BaseObserver {
 public:
  TourneyObserver();
  void Start() override;

  // Whether a cup can be entered, and whether the next round may start.
  static bool CanSignUp();
  static bool CanStartNextRound();
  // Opens the race of the round under way, or about to be.
  static void OpenRace(bool isFirstStart);

 protected:
  void Clear() override;

 private:
  Routine IObserve();
  Routine IResumeCheck();

  std::string m_HashStr;
  bool m_IsFirst = true;
};
