#pragma once

#include "engine/render/DrawOrder.h"

// Fades everything below it, sprites included, and can make it deaf to the pointer.
class CanvasGroup : public DrawModifier {
  COMPONENT(CanvasGroup, DrawModifier, alpha, interactable, blocksRaycasts)

 public:
  // False when a group on or above the node is not interactable.
  static bool AllowsInteraction(const Ref<Node>& node);

  void Modify(DrawScope& scope) override;

  float alpha = 1;
  bool interactable = true;    // Off: controls below still catch the pointer, but do nothing.
  bool blocksRaycasts = true;  // Off: the pointer passes through.
};
