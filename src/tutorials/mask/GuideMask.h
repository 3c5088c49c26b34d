#pragma once

#include "engine/tween/Tween.h"

class BaseGuidePoint;
class CanvasGroup;
class Image;

// What a tutorial lays over the screen. Only what is lifted above it can be touched.
class BaseGuideMask : public Component {
  COMPONENT(BaseGuideMask, Component, _BlockImage)

 public:
  // Fades. Hiding puts back everything that was lifted.
  virtual void ToggleMaskVisible(bool visible) = 0;
  // A clear mask still blocks.
  virtual void ToggleMaskColor(bool isClear) = 0;
  virtual void SetTarget(const Ref<BaseGuidePoint>& target) = 0;
  virtual void SetHighlight(const Ref<Node>& target, bool isHighligh) = 0;
  virtual void CancelHighlights() = 0;
  void SetHighlights(const std::vector<Ref<Node>>& targets, bool isHighligh);
  // Whether something below that node is lifted.
  // With a point, only the lifted parts that hold it count.
  virtual bool HighlightsWithin(const Ref<Node>& root, std::optional<Vector2> at = {}) const = 0;

  bool isFading = false;  // While set, the next step waits.

 private:
  Ref<Image> _BlockImage;
};

// The mask that dims the screen, and lifts things by their sorting order.
class GuideMask : public BaseGuideMask {
  COMPONENT(GuideMask, BaseGuideMask, _HighlightParent, _Canvas)

 public:
  void ToggleMaskVisible(bool visible) override;
  void ToggleMaskColor(bool isClear) override;
  void SetTarget(const Ref<BaseGuidePoint>& target) override;
  void SetHighlight(const Ref<Node>& target, bool isHighligh) override;
  void CancelHighlights() override;
  bool HighlightsWithin(const Ref<Node>& root, std::optional<Vector2> at = {}) const override;

  int _LayerOrderBase() const;

  Ref<Node> _HighlightParent;  // Its canvas gives the mask's order.

 private:
  Ref<CanvasGroup> _Canvas;
  std::vector<Ref<Node>> _HightLightings;
  Tween _FadeTween;
};
