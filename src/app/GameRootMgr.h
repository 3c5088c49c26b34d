#pragma once

#include "engine/Engine.h"

// The parent of the scene views.
class GameRootMgr : public Component {
  COMPONENT(GameRootMgr, Component)

 public:
  // Empty until the first scene has loaded.
  static Ref<GameRootMgr> Instance() { return s_Instance; }

  // Parks the camera where there is nothing to see, while a view loads behind the curtain; and brings it back.
  void MoveCameraOutside();
  void ResetCamera();

  void OnCreated() override { s_Instance = this; }

 private:
  static inline Ref<GameRootMgr> s_Instance;
  float mainCameraX = 0;
};
