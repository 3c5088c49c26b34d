/*
 * Passes fading and pointer blocking down through the draw scope, while interaction is looked up
 * from the control towards the root.
 */
#include "engine/ui/CanvasGroup.h"

REGISTER(CanvasGroup)

bool CanvasGroup::AllowsInteraction(const Ref<Node>& node) {
  for (Ref<Node> each = node; each; each = each->Parent()) {
    const Ref<CanvasGroup> group = each->GetComponent<CanvasGroup>();
    // A disabled group forbids nothing.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void CanvasGroup::Modify(DrawScope& scope) {
  scope.alpha *= Clamp01(alpha);
  scope.blocksRaycasts &= blocksRaycasts;
}
