#pragma once

#include "engine/render/Shader.h"

// Whether one of the speed-up screen effects is applied.
struct ScreenFXDData {
  bool m_IsEnable = false;
  FIELDS(m_IsEnable)
};

// The flash-white filter's parameters, as FlashWhiteFilter takes them.
struct FlashWhiteFXData : ScreenFXDData {
  Shader m_FlashWhiteShader;
  float m_FlashWhiteSize = 1;
  int32_t m_FlashWhiteSpeed = 20;
  float m_FlashWhitePosX = 0.5f;
  float m_FlashWhitePosY = 0.5f;
  float m_FlashWhiteIntensity = 0.2f;
  DERIVED_FIELDS(ScreenFXDData, m_FlashWhiteShader, m_FlashWhiteSize, m_FlashWhiteSpeed, m_FlashWhitePosX,
                 m_FlashWhitePosY, m_FlashWhiteIntensity)
};

// The 3D-distortion filter's parameters, as DistortionFilter takes them.
struct DistortionFXData : ScreenFXDData {
  Shader m_DistortionShader;
  bool m_DistortionVisualize = false;
  float m_DistortionFixDistance = 75.2f;
  float m_DistortionDistance = 0.525f;
  float m_DistortionSize = 0.16f;
  int32_t m_DistortionLevel = 3;
  float m_DistortionDistortionSize = 7.05f;
  float m_DistortionLightIntensity = 0.21f;
  bool m_DistortionAutoAnimatedNear = false;
  float m_DistortionAutoAnimatedNearSpeed = 3.85f;
  DERIVED_FIELDS(ScreenFXDData, m_DistortionShader, m_DistortionVisualize, m_DistortionFixDistance,
                 m_DistortionDistance, m_DistortionSize, m_DistortionLevel, m_DistortionDistortionSize,
                 m_DistortionLightIntensity, m_DistortionAutoAnimatedNear, m_DistortionAutoAnimatedNearSpeed)
};

// How the screen looks while time is sped up: the hall's Hurry button and the bus ride carry one in their templates.
struct GameAccelScreenFXAsset {
  FlashWhiteFXData m_FlashWhiteFX;
  DistortionFXData m_DistortionFX;
  FIELDS(m_FlashWhiteFX, m_DistortionFX)
};
