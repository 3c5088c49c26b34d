#include "ui/screens/PopCover.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/UIHooks.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopBase.h"

REGISTER(PopCover)

bool PopCover::IsCovered() const { return IsUnderTheDim(node(), true); }

bool PopCover::IsUnderTheDim(const Ref<Node>& popup, bool heedTutorial) {
  const Ref<UIMgr> root = UIMgr::Instance();
  const Ref<CanvasGroup> mask = root ? root->popMask : nullptr;
  if (!mask || !mask->node()->ActiveSelf() || mask->node()->Parent() != popup->Parent()) return false;
  const int place = popup->SiblingIndex();
  if (place > mask->node()->SiblingIndex()) return false;
  // Under the mask, and a popup above that dims what lies below it; a see-through one, such as the blocker of
  // taps, leaves the popups below as they were. The uppermost popup that a tutorial lifts a part out of stays in
  // sight with that part, so that the step can be tapped.
  bool isDimmed = false, isPointedAbove = false;
  const std::vector<Ref<Node>> siblings = popup->Parent()->Children();
  for (auto above = siblings.begin() + place + 1; above != siblings.end(); ++above) {
    const Ref<PopBase> pop = (*above)->ActiveSelf() ? (*above)->GetComponent<PopBase>() : nullptr;
    if (!pop) continue;
    isDimmed = isDimmed || pop->isShowMask;
    isPointedAbove = isPointedAbove || (heedTutorial && UIHooks::IsPointedInto(*above));
  }
  return isDimmed && (!heedTutorial || isPointedAbove || !UIHooks::IsPointedInto(popup));
}

void PopCover::Modify(DrawScope& scope) {
  if (!IsCovered()) return;
  scope.alpha = 0;
  scope.blocksRaycasts = false;
}
