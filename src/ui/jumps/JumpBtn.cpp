/*
 * A tap first closes the open pop-ups if the template asks for it, then calls the subclass's Jump,
 * which turns the template's fields into a request for JumpHelper.
 */
#include "ui/jumps/JumpBtn.h"

#include "core/ExtendMethods.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/UIButton.h"

REGISTER(JumpBtnBase)
REGISTER(JumpBtn)
REGISTER(ByFocusSceneJumpBtn)

void JumpBtnBase::OnBtnClick() {
  if (m_JumpCloseAllPop) PopMgr::Instance()->CloseAll();
  Jump();
}

void JumpBtnBase::OnEnabled() { SetOnClick(m_UIBtn, Bind(this, &JumpBtnBase::OnBtnClick)); }

void JumpBtn::Jump() const { JumpHelper::Jump(DefaultJump(m_JumpType, m_JumpArgs)); }

void ByFocusSceneJumpBtn::Jump() const {
  if (m_JumpInfoL.empty()) return;
  const auto focused = ScenesNavigation::currentFocusNode();
  const EGameView view = focused ? focused->viewType() : EGameView::View_Main;
  auto info = std::ranges::find(m_JumpInfoL, view, &ByFocusSceneJumpInfo::m_FocusView);
  // The empty check above guarantees a first entry to fall back on. With no node in focus, the
  // view looked up is View_Main.
  if (info == m_JumpInfoL.end()) info = m_JumpInfoL.begin();
  JumpHelper::Jump(DefaultJump(info->m_JumpType, info->m_JumpArgs));
}
