/*
 * Fades the tutorial mask in and out and lifts chosen nodes above it. A lift gives the node a
 * sorting order one above the mask's canvas, through SortingOrderLayerTool, and notes it in
 * _HightLightings. That list tells which nodes are lifted and lets a hide put them all back.
 */
#include "tutorials/mask/GuideMask.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tutorials/BaseGuidePoint.h"
#include "tutorials/GuideManager.h"
#include "tutorials/mask/SortingOrderLayerTool.h"

REGISTER(BaseGuideMask)
REGISTER(GuideMask)

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void BaseGuideMask::SetHighlights(const std::vector<Ref<Node>>& targets, bool isHighligh) {
  for (const Ref<Node>& target : targets) SetHighlight(target, isHighligh);
}

void GuideMask::ToggleMaskVisible(bool visible) {
  // A fade still running is finished first, so that a pending switch-off happens now and not after
  // the mask has been shown again.
  _FadeTween.Complete();
  // The fade starts from the opposite end: showing sets the alpha to 0 and fades it to 1, hiding
  // goes from 1 to 0.
  ToggleMaskColor(visible);
  _FadeTween = Tween::Fade(_Canvas->node(), visible ? 1 : 0, kFadeSeconds);
  if (visible) {
    SetActive(true);
  } else {
    _FadeTween.OnComplete(Bind(this, [this] { SetActive(false); }));
    CancelHighlights();
  }
  GuideManager::GuideLog(visible ? "高亮" : "取消高亮");
}

void GuideMask::ToggleMaskColor(bool isClear) { _Canvas->alpha = isClear ? 0 : 1; }

bool GuideMask::HighlightsWithin(const Ref<Node>& root, std::optional<Vector2> at) const {
  return std::ranges::any_of(_HightLightings, [&](const Ref<Node>& lifted) {
    return lifted && lifted->IsChildOf(root) && (!at || lifted->WorldRect().Contains(*at));
  });
}

void GuideMask::SetTarget(const Ref<BaseGuidePoint>& target) { SetHighlight(target->node(), true); }

void GuideMask::SetHighlight(const Ref<Node>& target, bool isHighligh) {
  if (isHighligh) {
    SortingOrderLayerTool::ForceSetOrder(target, _LayerOrderBase() + 1, SortingLayer::UI);
    _HightLightings.push_back(target);
  } else if (const auto listed = std::ranges::find(_HightLightings, target); listed != _HightLightings.end()) {
    _HightLightings.erase(listed);
    SortingOrderLayerTool::ResetOrder(target);
  }
}

void GuideMask::CancelHighlights() {
  for (const Ref<Node>& target : std::exchange(_HightLightings, {})) SortingOrderLayerTool::ResetOrder(target);
}

int GuideMask::_LayerOrderBase() const {
  const Ref<Canvas> canvas = _HighlightParent->GetComponent<Canvas>();
  // Without a canvas the base is 0, so lifted nodes get order 1.
  return canvas ? canvas->sortingOrder : 0;
}
