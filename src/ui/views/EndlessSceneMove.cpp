/*
 * Slides the copies left in each late frame and moves those behind the camera to the other end.
 * The width must be set before SetMoveTranL, which derives both distances from it.
 */
#include "ui/views/EndlessSceneMove.h"

REGISTER(EndlessSceneMove)

void EndlessSceneMove::SetMoveTranL(std::vector<Ref<Node>> copies) {
  m_MoveTranL = std::move(copies);
  m_OutViewDis = m_PerThemeWidth * 0.5f + 3.2f;
  m_ResetX = m_PerThemeWidth * static_cast<float>(m_MoveTranL.size()) * 0.5f + 3.2f;
  for (size_t i = 0; i < m_MoveTranL.size(); ++i) {
    m_MoveTranL[i]->SetLocalPosition(Vector3(m_PerThemeWidth * static_cast<float>(i) + m_StartOffsetX, 0, 0));
  }
}

void EndlessSceneMove::LateFrameTick() {
  if (IsPause || m_MoveTranL.empty() || m_CurMoveSpeed <= 0 || !m_Camera) return;
  const float cameraX = m_Camera->Position().x;
  for (const auto& copy : m_MoveTranL) {
    if (!copy) continue;
    Vector3 position = copy->Position();
    const float overshoot = cameraX - position.x - m_OutViewDis;
    // Keeping the overshoot avoids a gap: with two copies of 12.8, one at -9.7 from the camera
    // goes to 15.9, exactly two widths on.
    if (overshoot > 0) position.x = cameraX + m_ResetX - overshoot;
    position.x -= m_CurMoveSpeed * Time::DeltaTime();
    copy->SetPosition(position);
  }
}
