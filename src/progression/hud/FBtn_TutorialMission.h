#pragma once

#include "progression/model/ProgressionEvents.h"
#include "ui/hud/FuncButton.h"

class Animator;

// Opens the current tutorial mission, and shows whether it is done. It goes away after the last one.
class FBtn_TutorialMission : public FuncButton<FBtn_TutorialMission> {
  COMPONENT(FBtn_TutorialMission, FuncButton<FBtn_TutorialMission>, _ShowIfHasDone, _ShowIfNotDone, _Animator)

 public:
  void UpdateActive();
  void SetMissionIfDone(bool done);

  void OnClickButton() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnProgress(const struct OnTMUpdateROPArgs&);

  Ref<Node> _ShowIfHasDone, _ShowIfNotDone;
  Ref<Animator> _Animator;
};
