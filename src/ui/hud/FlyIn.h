#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

class BaseFuncButton;
class FlyToUINeedCloneChildItem;
class Template;

// The clip of the money, diamond and leaflet effects.
inline constexpr const char* kResourceCollectClip = "ResourceCollect_Animation";

// Flies things into a HUD button; FuncButton is the way in. Windows come and go during a flight, so every step looks
// afresh at which button of the type is live.
class FlyIn {
 public:
  explicit constexpr FlyIn(const Ref<BaseFuncButton>* liveButton) : m_LiveButton(liveButton) {}

  // Without a goods id the icons stay as the template has them.
  void Collect(const Template& effectTemplate, int64_t count, Vector3 start, const std::string& clipName,
               Action<> callback, const std::string& goodsId = "") const;
  void FlyIconsAfter(float delay, const Ref<FlyToUINeedCloneChildItem>& effect, Action<> callback) const;
  Tween Move(const Ref<Node>& object) const;
  void MoveAndPulse(const Ref<Node>& object, const Action<>& callback) const;

  // The steps, for counters that are no HUD buttons. ShowEffect gives nothing, with an error line, without a template.
  static constexpr float kShowSeconds = 1;
  static Ref<FlyToUINeedCloneChildItem> ShowEffect(const Template& effectTemplate, int64_t count, Vector3 start,
                                                   const std::string& clipName, const std::string& goodsId);
  static Sequence Flight(const FlyToUINeedCloneChildItem& effect, Vector3 target);
  static Tween Pulse(const Ref<Node>& target, Vector3 restScale);

 private:
  Ref<BaseFuncButton> Button() const { return *m_LiveButton; }
  void FlyIcons(const Ref<FlyToUINeedCloneChildItem>& effect, const Action<>& callback) const;
  void Land(const Ref<Node>& effect, const Action<>& callback) const;

  const Ref<BaseFuncButton>* m_LiveButton;
};
