#pragma once

#include "core/MEventCentre.h"
#include "tutorials/BaseGuidePoint.h"

// A tutorial that introduces one feature and starts by itself. At the start of the game and after each trigger event it
// looks whether the feature is unlocked; if so, it waits for a quiet moment and asks the manager for its turn.
class FeatureGuide : public BaseGuidePoint {
  COMPONENT(FeatureGuide, BaseGuidePoint)

 public:
  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  // Calls TriggerOn.
  virtual void ListenForTrigger() = 0;
  virtual bool IsGateOpen() const = 0;
  // What the script points at first is on the screen.
  virtual bool IsReady() const = 0;
  // The script; the step ends with it.
  virtual Routine IStart() = 0;

  template <class Args>
  void TriggerOn(const EventOf<Args>& event) {
    MEventCentre::AddListener<Args>(this, event, Bind(this, [this](const Args&) { ScheduleGateCheck(); }));
  }
  // Only the events whose payload passes the test.
  template <class Args, class Test>
  void TriggerOn(const EventOf<Args>& event, Test test) {
    MEventCentre::AddListener<Args>(this, event, Bind(this, [this, test](const Args& args) {
                                      if (test(args)) ScheduleGateCheck();
                                    }));
  }

 private:
  Routine OnStartGuide_Loop() override;
  Routine WaitToCheck();
  void ScheduleGateCheck();
  void CheckGate();
  Routine WaitToStart();
};
