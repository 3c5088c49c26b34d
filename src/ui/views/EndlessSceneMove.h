#pragma once

#include "core/GameBase.h"

// The endless scenery of a ride: moves copies of one layer to the left and puts each back at the far right once it
// has left the camera's view, so that two copies of a picture as wide as the layer follow each other without a seam.
class EndlessSceneMove : public GameBase {
  COMPONENT(EndlessSceneMove, GameBase, m_StartOffsetX, m_PerThemeWidth, m_MoveSpeedRatio)

 public:
  void OnPauseToggle() override {}
  void LateFrameTick() override;
  // Lines the copies up from the left, a layer's width apart.
  void SetMoveTranL(std::vector<Ref<Node>> copies);
  void ChangeBaseMoveSpeed(float speed) { m_CurMoveSpeed = m_MoveSpeedRatio * speed; }
  void SetTargetCamera(const Ref<Node>& camera) { m_Camera = camera; }

  float m_StartOffsetX = 0;
  float m_PerThemeWidth = 12.8f;
  float m_MoveSpeedRatio = 1;
  float m_CurMoveSpeed = 0;
  OptionalRef<Node> m_Camera;

 private:
  float m_OutViewDis = 0;
  float m_ResetX = 0;
  std::vector<Ref<Node>> m_MoveTranL;
};
