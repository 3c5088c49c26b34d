#include "ui/screens/PopCover.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/UIHooks.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopBase.h"

REGISTER(PopCover)

// A part that a tutorial lifts out of it must stay in sight, with the popup around it; that can change at any frame.
bool PopCover::IsCovered() const { return IsUnderTheDim(node()) && !UIHooks::IsPointedInto(node()); }

bool PopCover::IsUnderTheDim(const Ref<Node>& popup) {
  const Ref<UIMgr> root = UIMgr::Instance();
  const Ref<CanvasGroup> mask = root ? root->popMask : nullptr;
  if (!mask || !mask->node()->ActiveSelf() || mask->node()->Parent() != popup->Parent()) return false;
  const int place = popup->SiblingIndex();
  if (place > mask->node()->SiblingIndex()) return false;
  // Under the mask, and a popup above that dims what lies below it; a see-through one, such as the blocker of
  // taps, leaves the popups below as they were.
  const std::vector<Ref<Node>>& siblings = popup->Parent()->Children();
  return std::any_of(siblings.begin() + place + 1, siblings.end(), [](const Ref<Node>& above) {
    const Ref<PopBase> pop = above->ActiveSelf() ? above->GetComponent<PopBase>() : nullptr;
    return pop && pop->isShowMask;
  });
}

void PopCover::Modify(DrawScope& scope) {
  if (!IsCovered()) return;
  scope.alpha = 0;
  scope.blocksRaycasts = false;
}
