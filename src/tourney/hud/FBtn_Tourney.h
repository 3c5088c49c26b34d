#pragma once

#include "ui/hud/FuncButton.h"

// The map's way into the tourney: the schedule while the next round waits, else the sign-up list. While the next
// round of a run waits for its start, the button counts down to it.
class FBtn_Tourney : public FuncButton<FBtn_Tourney> {
  COMPONENT(FBtn_Tourney, FuncButton<FBtn_Tourney>, m_Tran_TimerContent, m_KVTxt_Timer, m_KVTxt_TravelGroupCount)
  METHODS(ClickInvoke)

 public:
  void ClickInvoke() { OnClickButton(); }
  void OnClickButton() override;
  void OnEnabled() override;

 private:
  Routine ITimerSet();

  OptionalRef<Node> m_Tran_TimerContent;
  OptionalRef<KVText> m_KVTxt_Timer, m_KVTxt_TravelGroupCount;
};
