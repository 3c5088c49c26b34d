#pragma once

#include "hall/scene/street/Slot_ViewMain.h"

// The stretch of pavement on which the publicity staff work. It sends them out as they are hired.
class Slot_ViewMain_Publicity : public Slot_ViewMain {
  COMPONENT(Slot_ViewMain_Publicity, Slot_ViewMain, m_AreaWidth, m_AreaHeight)

 public:
  void Init() override;
  void OnEnabled() override;
  void OnDisabled() override;

  float areaWidth() const { return m_AreaWidth; }
  float areaHeight() const { return m_AreaHeight; }
  Vector3 RandomGetAAreaPoint() const;

 private:
  void OnAssistantLvChange(const OnCommonStringArgs& assistant);
  void TryMakePublicityWork(const std::string& assistantId);

  float m_AreaWidth = 0, m_AreaHeight = 0;
};
