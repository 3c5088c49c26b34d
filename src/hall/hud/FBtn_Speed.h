#pragma once

#include "ui/UIMgr.h"
#include "ui/hud/FuncButton.h"

// Speeds the hall up for as long as it is held and the speed power lasts, then offers a refill for an ad.
class FBtn_Speed : public FuncButton<FBtn_Speed> {
  COMPONENT(FBtn_Speed, FuncButton<FBtn_Speed>, m_KVImg_Bg, screenFXAsset)

 public:
  void OnDownButton() override;
  void OnUpButton() override;
  // Ends a hold on the player's behalf.
  void UpButton() { OnUpButton(); }
  void RefreshPowerUI();

  void OnEnabled() override;
  void OnDisabled() override;
  void FrameTick() override;

  GameAccelScreenFXAsset screenFXAsset;  // From the template: the screen effects of a hold.

 private:
  void EndHold();
  void OpenAdFillSpeedPower();

  Ref<KVImage> m_KVImg_Bg;  // The gauge.
  Tween m_GaugeTween;
  bool m_IsDown = false, m_IsSync = false, m_IsShowAdFillPop = false;
  float m_KeepTime = 0;  // What is left of the power that was taken last.
};
