/*
 * Reads and writes a node's opacity through the one number FindNodeAlpha picks, and its colour
 * through its Drawable.
 */
#include "engine/animation/Appearance.h"

#include "engine/render/Drawable.h"
#include "engine/ui/CanvasGroup.h"

float* FindNodeAlpha(Node& node) {
  if (const auto group = node.GetComponent<CanvasGroup>()) return &group->alpha;
  const auto drawable = node.GetComponent<Drawable>();
  // A Drawable's alpha wouldn't reach the children, so a node that has some gets null here and a
  // CanvasGroup from SetNodeAlpha.
  return drawable && node.ChildCount() == 0 ? &drawable->color.a : nullptr;
}

float NodeAlpha(Node& node) {
  const float* alpha = FindNodeAlpha(node);
  return alpha ? *alpha : 1;
}

void SetNodeAlpha(Node& node, float alpha) {
  float* found = FindNodeAlpha(node);
  (found ? *found : node.AddComponent<CanvasGroup>()->alpha) = Clamp01(alpha);
}

Color NodeColor(Node& node) {
  const auto drawable = node.GetComponent<Drawable>();
  return drawable ? drawable->color : Color::White();
}

void SetNodeColor(Node& node, Color color) {
  if (const auto drawable = node.GetComponent<Drawable>()) drawable->color = color;
}
