#include "ui/screens/PopCover.h"

REGISTER(PopCover)

void PopCover::Modify(DrawScope& scope) {
  if (!isCovered) return;
  scope.alpha = 0;
  scope.blocksRaycasts = false;
}
