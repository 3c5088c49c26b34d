#include "tutorials/tips/GuideTextTips.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

REGISTER(GuideTextTips)

void GuideTextTips::SetText(const std::string& newText) {
  SetActive(true);
  _GuideText->SetText(newText);
  _GuideTextAnim->Play("Play");
}

void GuideTextTips::HideText() {
  node()->SetAnchoredPosition(_TextTipsPos);
  _GuideText->SetText("");
  SetActive(false);
}
