#pragma once

#include "hall/model/CusMapInfo.h"
#include "ui/UIEvents.h"

struct OnFocusViewArgs;

// Holds first-time visitors until the player is free, in the street or the hall. Then it adds them all to the album,
// and introduces the last of them.
class NewCusComeQueue : public Component {
  COMPONENT(NewCusComeQueue, Component, m_ShowNewCusComePopDelay)

 public:
  // A visitor who is known already is passed over.
  void Request(const NewCusComeInfo& visitor);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnFocusView(const OnFocusViewArgs& focus);
  void StartUnlessRunning();
  Routine FirstCheckNeedShowNewCusComeWaite();
  Routine TryOpenNewCusCome();

  float m_ShowNewCusComePopDelay = 2;  // After the start.
  bool m_CanPopNewCusCome = false;
  RoutineHandle m_OpenNewCusCome;
  std::vector<NewCusComeInfo> m_NewCusComeQ;
};
