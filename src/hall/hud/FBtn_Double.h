#pragma once

#include "ui/hud/FuncButton.h"

class Animator;

// Offers double income for an ad, counts it down while it runs, and picks the music to match.
class FBtn_Double : public FuncButton<FBtn_Double> {
  COMPONENT(FBtn_Double, FuncButton<FBtn_Double>, m_KVTxt_Timer, m_Anim, m_ADDSTipAnim)

 public:
  // Opens the offer, locked or not.
  static void ClickInvoke();
  static void PlayBGM();

  void OnClickButton() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void RefreshUI() { RefreshAnim(false); }
  void RefreshAnim(bool isImmed);

 private:
  // Its own for each button: the street and the hall hand over within one frame.
  std::string TimerName() const { return "FBtn_Double" + HashText(); }
  void CheckCanShowADDSTip();
  void ShowADDSTip();
  void HideADDSTip();

  Ref<KVText> m_KVTxt_Timer;
  Ref<Animator> m_Anim, m_ADDSTipAnim;
};
