/*
 * Fills a row with a condition's state, text and optional jump, and builds a list of such rows.
 * InitData only stores, so RefreshUI must follow it to draw; the button is bound whenever the row
 * is enabled.
 */
#include "ui/widgets/ConditionTemplete.h"

#include "core/ExtendMethods.h"
#include "data/conditions/ConditionHelper.h"
#include "ui/Widgets.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(ConditionTemplete)
REGISTER(ConditionList)

ConditionTemplete& ConditionTemplete::InitData(const ICondition* cond, const IUIJump* shortcut, std::string text) {
  // Rows are used again, so a jump from earlier data must not survive when no shortcut is given.
  jump.reset();
  if (shortcut) {
    jump.emplace().JumpType = shortcut->GetJumpType();
    jump->JumpValue = shortcut->GetJumpValues();
  }
  // Without a condition the row counts as met, and an empty text then stays empty.
  isMeet = !cond || ConditionHelper::IsMeetCondition(*cond);
  msg = text.empty() && cond ? ConditionHelper::ConvertToString(*cond, cond->GetCusLanID()) : std::move(text);
  return *this;
}

ConditionTemplete& ConditionTemplete::SetOnClick(Action<Ref<ConditionTemplete>> action) {
  onClick = std::move(action);
  return *this;
}

void ConditionTemplete::RefreshUI() {
  Tran_LockContent->SetActive(!isMeet);
  Tran_UnlockContent->SetActive(isMeet);
  UIBtn_JumpButton->SetActive(!isMeet && CanJump());
  ImgTxt_Lock->SetText(msg);
  ImgTxt_Unlock->SetText(msg);
}

// The leading :: is needed because the member SetOnClick hides the free function.
void ConditionTemplete::OnEnabled() { ::SetOnClick(UIBtn_JumpButton, Bind(this, &ConditionTemplete::Jump)); }

bool ConditionTemplete::CanJump() const { return m_IsShowJump && jump && IUIJump::canJump && IUIJump::canJump(*jump); }

void ConditionTemplete::Jump() {
  // Asked again at the click, since the answer of canJump may have changed since the button was
  // drawn.
  if (!CanJump()) return;
  if (IUIJump::jumpTo) IUIJump::jumpTo(*jump);
  onClick(this);
}

void ConditionList::Show(const std::vector<Condition>& conditions, Action<> afterJump) {
  ShowCopies(m_Pattern, m_Rows, conditions.size());
  for (size_t i = 0; i < conditions.size(); ++i) {
    // Each condition serves as its own shortcut. The row copies what it needs, so the list may go
    // away afterwards.
    m_Rows[i]->InitData(&conditions[i], &conditions[i]).SetOnClick([afterJump](auto) { afterJump(); }).RefreshUI();
  }
}
