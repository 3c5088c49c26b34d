#pragma once

#include "ui/screens/WindowBase.h"

class Animator;
class UICharacter;

// The title. A tap starts the game once the clock is trusted and the version service lets this build in.
class Window_Start : public WindowBase {
  COMPONENT(Window_Start, WindowBase, m_StartTextAnimator, m_UICharacters, m_KVTxt_Ver)
  METHODS(Btn_StartGame, OpenAgeTip, SetCharacterAnimParms)

 public:
  static Ref<Window_Start> Open();

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnFirstFrame() override;

  void Btn_StartGame();
  void OpenAgeTip();
  void SetCharacterAnimParms();

 private:
  void ShowLoginBtn();
  bool StartCheck();
  void RunStartGame();

  Ref<Animator> m_StartTextAnimator;
  std::vector<Ref<UICharacter>> m_UICharacters;
  Ref<KVText> m_KVTxt_Ver;
  bool m_CanTouchStart = false;
};
