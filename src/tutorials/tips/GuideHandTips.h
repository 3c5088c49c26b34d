#pragma once

#include <optional>

class Animator;

// The hint hand. It taps on a point, follows an object, or slides along a path. Positions are in the world, and
// durations are counted in taps.
class GuideHandTips : public Component {
  COMPONENT(GuideHandTips, Component, _ClickHandTip, _ClickHandTipAnimator, _ClickAnimClipTime)

 public:
  // With 0 taps it stays until it is hidden.
  void ShowHandTip(Vector2 position, int loopTimes = 1);
  void ShowHandTipQuick(Vector2 position, int loopTimes = 1);
  // `onComplete` runs when the time is up or the target has gone, but not when the hand is hidden before that.
  void ShowHandTipsTrace(const Ref<Node>& target, float clickTimes, Vector3 offset, Action<> onComplete = {});
  void ShowHandTipsTraceQuick(const Ref<Node>& target, Vector3 offset, float clickTimes, Action<> onComplete = {});
  void ShowHandTipsSlipPath(std::vector<Vector3> _path, float clickTimes, Action<> onComplete = {});
  void HideHandTipClick();
  // Sliding does not count.
  bool IsShowing() const;
  bool IsSliding() const;
  // The world points that the hand slides through, while it does.
  const std::vector<Vector3>& slidePath() const { return m_SlidePath; }
  // Replaces the pending timed hide.
  void CreateHandInfo(float duration, Action<> callback) { m_handTipInfo = {duration, std::move(callback)}; }

  void FrameTick() override;

 private:
  struct HandTipInfo {
    float m_duration;
    Action<> endCallback;
  };

  // Puts the fingertip there, the glove turned toward the middle of the screen.
  void PlaceHand(Vector2 position);
  void Tap(const char* manner, Vector2 position, int loopTimes);
  void Begin(const char* manner, Routine movement, Action<> onComplete);
  Routine Perform(Routine movement, Action<> onComplete);
  Routine Trace(Ref<Node> target, Vector3 offset, float clickTimes);
  Routine Slide(std::vector<Vector3> path, float clickTimes);
  Routine Touch(Vector2 start);

  Ref<Node> _ClickHandTip;
  Ref<Animator> _ClickHandTipAnimator;
  float _ClickAnimClipTime = 1;
  std::optional<HandTipInfo> m_handTipInfo;
  std::vector<Vector3> m_SlidePath;
};
