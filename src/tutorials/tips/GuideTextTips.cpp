#include "tutorials/tips/GuideTextTips.h"

#include "core/EGameView.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"
#include "ui/scene/ScenesNavigation.h"

REGISTER(GuideTextTips)

namespace {

// On the world map the top of the screen holds the agency's bar, and under it the goal and phone buttons: a hint in
// its usual place would cover the bar, so it goes below those buttons, where only the map lies. Over a popup the bar
// lies under the popup's shade, and the hint keeps its place.
constexpr Vector2 kBelowMapBars{0, -160};

}  // namespace

void GuideTextTips::SetText(const std::string& newText) {
  SetActive(true);
  const bool isInPlace = node()->AnchoredPosition() == _TextTipsPos;
  const bool isOverMap = ScenesNavigation::IsFocused(EGameView::View_WordMap) && !UIMgr::Instance()->HaveAnyPop();
  if (isInPlace && isOverMap) {
    node()->SetAnchoredPosition(_TextTipsPos + kBelowMapBars);
  }
  _GuideText->SetText(newText);
  _GuideTextAnim->Play("Play");
}

void GuideTextTips::HideText() {
  node()->SetAnchoredPosition(_TextTipsPos);
  _GuideText->SetText("");
  SetActive(false);
}
