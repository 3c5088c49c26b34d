/*
 * Plays the car's two animations and tweens its node, so that a drive reports back when it ends
 * and a fade ends by destroying the node.
 */
#include "hall/crowd/special/Spcus_4050_Car.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

REGISTER(Spcus_4050_Car)

namespace {

constexpr float kDriveSeconds = 3;
constexpr float kVanishSeconds = 0.5f;

}  // namespace

void Spcus_4050_Car::RefreshCurRecruitInfo(int64_t count) {
  // With a maximum of 30, a count of 31 still reads 30/30.
  text->SetText(fmt::format("{}/{}", std::min(count, m_MaxRecruitCus), m_MaxRecruitCus));
}

void Spcus_4050_Car::DriveTo(float x, Ease ease, Action<> onStop) {
  m_CarSkeletonAnim->Play("Driving_Animation");
  Tween::MoveLocal(node(), Vector2(x, node()->LocalPosition().y), kDriveSeconds)
      .SetEase(ease)
      .OnComplete(Bind(this, [this, onStop] {
        m_CarSkeletonAnim->Play("Waiting_Animation");
        onStop();
      }));
}

void Spcus_4050_Car::Vanish() {
  Tween::Fade(node(), 0, kVanishSeconds).OnComplete(Bind(this, [this] { Destroy(node()); }));
}
