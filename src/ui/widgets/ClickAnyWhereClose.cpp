/*
 * Shows and hides a panel through SetStatus, which both buttons, Hide and OnEnabled use. Two flags
 * gate the input: isCanResponseBtn lets the buttons toggle, and isCanResponseClickAny lets a tap
 * elsewhere close the panel. Each is lowered by the action that a single tap must not undo, and
 * raised again by a short routine.
 */
#include "ui/widgets/ClickAnyWhereClose.h"

#include "core/ExtendMethods.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "ui/widgets/UIButton.h"

REGISTER(ClickAnyWhereClose)

void ClickAnyWhereClose::OnEnabled() {
  // Raised here so that a Hide whose wait was cut short does not leave the buttons dead.
  isCanResponseBtn = true;
  SetStatus(startStatus);
}

void ClickAnyWhereClose::OnFirstFrame() {
  if (btn) SetOnClick(btn, Bind(this, &ClickAnyWhereClose::ToggleByButton));
  if (uiBtn) SetOnClick(uiBtn, Bind(this, &ClickAnyWhereClose::ToggleByUIButton));
}

void ClickAnyWhereClose::FrameTick() {
  // isCanResponseClickAny starts false and is raised only after a toggle by uiBtn, so a panel
  // opened otherwise before that stays open on a tap elsewhere.
  if (!Input::FingerWentUp() || !isCanResponseBtn || !m_status || !isCanResponseClickAny) return;
  if (!clickSelfNotClose || !IsPointerOnPanel()) Hide();
}

void ClickAnyWhereClose::SetStatus(bool shown) {
  m_status = shown;
  Refresh();
}

void ClickAnyWhereClose::SetNewActiveObj(const Ref<Node>& panel) {
  m_status = false;
  // Only a panel given earlier is destroyed; activeObj is merely hidden below. Passing null
  // therefore goes back to activeObj.
  Destroy(std::exchange(newActiveObj, panel));
  if (panel) {
    panel->SetParent(activeObj ? activeObj->Parent() : node());
    panel->SetPosition(activeObj ? activeObj->Position() : node()->Position());
    panel->SetLocalScale(1);
    panel->SetActive(false);
  }
  CommonController::SetActive(activeObj, false);
}

void ClickAnyWhereClose::Hide() {
  if (IsActiveAndEnabled()) {
    // If the closing tap lands on a button, that button would open the panel again at once; the
    // lowered flag makes it ignore this tap.
    isCanResponseBtn = false;
    StartRoutine("WaiteChangeStatus", RaiseAfterThisTap(&ClickAnyWhereClose::isCanResponseBtn));
  }
  SetStatus(false);
}

void ClickAnyWhereClose::Refresh() {
  const Ref<Node> panel = targetActiveObj();
  CommonController::SetActive(panel, m_status);
  // Runs after the panel is active, and again whenever SetStatus(true) is called on a panel
  // already shown.
  if (panel && m_status) m_OnShow();
}

void ClickAnyWhereClose::ToggleByButton() {
  if (isCanResponseBtn) SetStatus(!m_status);
}

void ClickAnyWhereClose::ToggleByUIButton() {
  if (!isCanResponseBtn || !IsActiveAndEnabled()) return;
  // The finger going up on the button would also count as a tap anywhere and close the panel just
  // opened.
  isCanResponseClickAny = false;
  SetStatus(!m_status);
  StartRoutine("WaiteChangeClickAnyStatus", RaiseAfterThisTap(&ClickAnyWhereClose::isCanResponseClickAny));
}

bool ClickAnyWhereClose::IsPointerOnPanel() const {
  return std::ranges::any_of(Pointer::RaycastAll(Input::PointerPosition()),
                             [this](const Ref<Node>& hit) { return hit->IsChildOf(targetActiveObj()); });
}

Routine ClickAnyWhereClose::RaiseAfterThisTap(bool ClickAnyWhereClose::*flag) {
  co_await WaitSeconds(0.01f);
  this->*flag = true;
}
