#include "engine/animation/Appearance.h"

#include "engine/render/Drawable.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Null when the node still needs a group.
float* FindAlpha(Node& node) {
  if (const auto group = node.GetComponent<CanvasGroup>()) return &group->alpha;
  const auto drawable = node.GetComponent<Drawable>();
  return drawable && node.ChildCount() == 0 ? &drawable->color.a : nullptr;
}

}  // namespace

float NodeAlpha(Node& node) {
  const float* alpha = FindAlpha(node);
  return alpha ? *alpha : 1;
}

void SetNodeAlpha(Node& node, float alpha) {
  float* found = FindAlpha(node);
  (found ? *found : node.AddComponent<CanvasGroup>()->alpha) = Clamp01(alpha);
}

Color NodeColor(Node& node) {
  const auto drawable = node.GetComponent<Drawable>();
  return drawable ? drawable->color : Color::White();
}

void SetNodeColor(Node& node, Color color) {
  if (const auto drawable = node.GetComponent<Drawable>()) drawable->color = color;
}
