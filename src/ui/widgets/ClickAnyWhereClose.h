#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Component.h"

class Button;
class UIButton;

// A button toggles a detail panel; once `uiBtn` has opened it, a tap anywhere else hides it.
class ClickAnyWhereClose : public Component {
  COMPONENT(ClickAnyWhereClose, Component, startStatus, clickSelfNotClose, activeObj, btn, uiBtn)

 public:
  void SetStatus(bool shown);
  // Applies when it is next enabled.
  void SetStartStatus(bool shown) { startStatus = shown; }
  void SetOnShow(Action<> onShow) { m_OnShow = std::move(onShow); }
  // Puts a hidden panel in the place of the template's own, destroying the one given before.
  void SetNewActiveObj(const Ref<Node>& panel);
  void Hide();

  Ref<Node> targetActiveObj() const { return newActiveObj ? newActiveObj : activeObj; }
  bool status() const { return m_status; }

  void OnEnabled() override;
  void OnFirstFrame() override;
  void FrameTick() override;

 private:
  void Refresh();
  void ToggleByButton();
  void ToggleByUIButton();
  bool IsPointerOnPanel() const;
  // So that the tap which caused one change cannot cause the next.
  Routine RaiseAfterThisTap(bool ClickAnyWhereClose::*flag);

  bool startStatus = false, clickSelfNotClose = false;
  OptionalRef<Node> activeObj;
  OptionalRef<Button> btn;
  OptionalRef<UIButton> uiBtn;

  Ref<Node> newActiveObj;
  bool m_status = false, isCanResponseBtn = true, isCanResponseClickAny = false;
  Action<> m_OnShow;
};

// The default way for a red dot to show and hide its target.
class CommonController {
 public:
  static void SetActive(const Ref<Node>& target, bool isActive) {
    if (target) target->SetActive(isActive);
  }
};
