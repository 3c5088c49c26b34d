#pragma once

#include "core/EGameView.h"
#include "core/GameBase.h"
#include "data/TextList.h"
#include "ui/jumps/EJumpType.h"

class UIButton;

// A button whose jump is set in its template.
class JumpBtnBase : public GameBase {
  COMPONENT(JumpBtnBase, GameBase, m_UIBtn, m_JumpCloseAllPop)

 public:
  void OnBtnClick();
  void OnEnabled() override;
  void OnPauseToggle() override {}

 protected:
  virtual void Jump() const = 0;

 private:
  Ref<UIButton> m_UIBtn;
  bool m_JumpCloseAllPop = false;
};

// Always makes the same jump.
class JumpBtn : public JumpBtnBase {
  COMPONENT(JumpBtn, JumpBtnBase, m_JumpType, m_JumpArgs)

 private:
  void Jump() const override;

  JumpKind m_JumpType;
  TextList m_JumpArgs;
};

struct ByFocusSceneJumpInfo {
  EGameView m_FocusView{};
  JumpKind m_JumpType;
  TextList m_JumpArgs;
  FIELDS(m_FocusView, m_JumpType, m_JumpArgs)
};

// Makes the jump that is listed for the view in focus, or else the first.
class ByFocusSceneJumpBtn : public JumpBtnBase {
  COMPONENT(ByFocusSceneJumpBtn, JumpBtnBase, m_JumpInfoL)

 private:
  void Jump() const override;

  std::vector<ByFocusSceneJumpInfo> m_JumpInfoL;
};
