#pragma once

#include "engine/Engine.h"

class ScenesNavigation;

// The parent of the scene views; it listens for swipes between them.
class GameRootMgr : public Component {
  COMPONENT(GameRootMgr, Component)

 public:
  // Empty until the first scene has loaded.
  static Ref<GameRootMgr> Instance() { return s_Instance; }

  // Parks the camera where there is nothing to see, while a view loads behind the curtain; and brings it back.
  void MoveCameraOutside();
  void ResetCamera();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static inline Ref<GameRootMgr> s_Instance;
  Shared<ScenesNavigation> _Navigation;
  float mainCameraX = 0;
};
