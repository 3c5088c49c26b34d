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
// Over a popup: the middle of the hint this far above the screen's foot, over the shaded tiles. What the hint points
// at must lie above the room it takes there.
constexpr float kHintAboveFoot = 96, kRoomAtFoot = 150;
// A window whose top holds texts of its own keeps a place for the hint clear of them: a node of this name.
constexpr char kHintPlace[] = "HintPlace";

// The hint's place that the window on top keeps, if it keeps one.
Ref<Node> HintPlaceOfTopWindow() {
  const Ref<Node> windows = UIMgr::Instance()->m_WindowContent;
  if (!windows) return nullptr;
  for (int index = windows->ChildCount() - 1; index >= 0; --index) {
    const Ref<Node> window = windows->GetChild(index);
    if (!window->ActiveInHierarchy()) continue;
    const Ref<Node> place = window->FindDescendant(kHintPlace);
    return place && place->ActiveInHierarchy() ? place : nullptr;
  }
  return nullptr;
}

}  // namespace

void GuideTextTips::SetText(const std::string& newText, const Ref<Node>& pointsAt) {
  SetActive(true);
  const bool isInPlace = node()->AnchoredPosition() == _TextTipsPos;
  const bool isOverMap = ScenesNavigation::IsFocused(EGameView::View_WordMap) && !UIMgr::Instance()->HaveAnyPop();
  const Ref<Node> screen = node()->Parent();
  const Ref<Node> windowsPlace = isInPlace && !UIMgr::Instance()->HaveAnyPop() ? HintPlaceOfTopWindow() : nullptr;
  if (isInPlace && isOverMap) {
    node()->SetAnchoredPosition(_TextTipsPos + kBelowMapBars);
  } else if (windowsPlace) {
    node()->SetPosition(windowsPlace->Position());
  } else if (isInPlace && pointsAt && screen && UIMgr::Instance()->HaveAnyPop()) {
    const Rect whole = screen->WorldRect();
    const float worldPerUnit = screen->Size().y > 0 ? whole.Height() / screen->Size().y : 0;
    const bool pointsLow = pointsAt->WorldRect().min.y < whole.min.y + kRoomAtFoot * worldPerUnit;
    if (!pointsLow) node()->SetAnchoredPosition({_TextTipsPos.x, kHintAboveFoot - screen->Size().y});
  }
  _GuideText->SetText(newText);
  _GuideTextAnim->Play("Play");
}

void GuideTextTips::HideText() {
  node()->SetAnchoredPosition(_TextTipsPos);
  _GuideText->SetText("");
  SetActive(false);
}
