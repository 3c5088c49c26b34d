#pragma once

#include "engine/tween/Tween.h"

class Animator;
class WorldText;

// The scalper's car, with a sign that counts the customers he has taken.
class Spcus_4050_Car : public Component {
  COMPONENT(Spcus_4050_Car, Component, m_CarSkeletonAnim, text)

 public:
  void Init(int64_t maxRecruitCus) { m_MaxRecruitCus = maxRecruitCus; }
  void RefreshCurRecruitInfo(int64_t count);
  // Along the road, to a local x.
  void DriveTo(float x, Ease ease, Action<> onStop);
  void Vanish();

 private:
  Ref<Animator> m_CarSkeletonAnim;
  Ref<WorldText> text;
  int64_t m_MaxRecruitCus = 0;
};
