#pragma once

#include "ui/scene/BaseSceneNode.h"

// Shows the hall's HUD while the hall is in focus, and points a beginner at customers who wait to sign.
class SceneNode_Hall : public BaseSceneNode {
  COMPONENT(SceneNode_Hall, BaseSceneNode)

 public:
  EGameView viewType() const override { return EGameView::View_Hall; }
  void OnFocus() override;
  void LoseFocust() override;
  bool IsCounterHasUser() const;

 private:
  Routine ICheck();
};
