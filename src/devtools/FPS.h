#pragma once

#include "engine/scene/Component.h"

class KVText;

// Frames a second over the game, in a corner. Shown while IsVisible is set.
class FPS : public Component {
  COMPONENT(FPS, Component, m_Text)

 public:
  // Made over the UI on first use; null before the UI exists.
  static Ref<FPS> Instance();

  void FrameTick() override;

  bool IsVisible = false;

 private:
  static inline Ref<FPS> s_Instance;
  Ref<KVText> m_Text;
  int m_Frames = 0;
  double m_SinceShown = 0;
};
