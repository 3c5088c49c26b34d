/*
 * Shows a burst of icons, flies them into the live HUD button and lets that button pulse. Collect
 * runs ShowEffect, then FlyIconsAfter waits, FlyIcons starts the flight, and Land destroys the
 * effect, runs the callback and starts the pulse. The button is looked up again at each stage,
 * because it can vanish or be replaced in between; without one, Collect's callback still runs.
 */
#include "ui/hud/FlyIn.h"

#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemCfgs.h"
#include "engine/animation/Animator.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/hud/FuncButton.h"
#include "ui/hud/ResourceCollect.h"
#include "ui/widgets/FlyToUINeedCloneChildItem.h"

namespace {

constexpr float kFlightSeconds = 0.5f, kStaggerSeconds = 0.01f;
constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.5f;

Tween PulseOf(const BaseFuncButton& button) {
  return FlyIn::Pulse(button.GetMoveTarget(), button._MoveTargetLocalScaleBase());
}

}  // namespace

Ref<FlyToUINeedCloneChildItem> FlyIn::ShowEffect(const Template& effectTemplate, int64_t count, Vector3 start,
                                                 const std::string& clipName, const std::string& goodsId) {
  const Ref<Node> effect = effectTemplate ? effectTemplate.Instantiate(UIMgr::Instance()->m_StackPopContent) : nullptr;
  if (!effect) {
    Log::e("FlyIn", "the effect's template is missing");
    return nullptr;
  }
  effect->GetComponent<ResourceCollect>()->Init(count, clipName);
  effect->SetPosition(Vector2(start));
  const auto icons = effect->GetComponent<FlyToUINeedCloneChildItem>();
  if (!goodsId.empty()) {
    const std::string sprite = GameDataMgr::InBagItemCfgs()->GetItemIconRes(goodsId);
    for (const auto& icon : icons->m_NeedClones) LoadSpriteAsync(icon, ABNames::ui, sprite);
  }
  return icons;
}

Sequence FlyIn::Flight(const FlyToUINeedCloneChildItem& effect, Vector3 target) {
  if (const auto animator = effect.GetComponent<Animator>()) animator->SetEnabled(false);
  const Sequence flight = Sequence::Create();
  int index = 0;
  for (const auto& image : effect.m_NeedClones) {
    const Ref<Node> icon = image->node();
    // The target is a world position, while MoveLocal works in the space of the icon's parent.
    const Vector2 landing(icon->Parent()->InverseTransformPoint(target));
    // Five icons leave at 0.00 to 0.04, so the last one lands at 0.54 seconds.
    flight.Insert(kStaggerSeconds * index++, Tween::MoveLocal(icon, landing, kFlightSeconds));
  }
  return flight;
}

// From the resting size, or pulses that overlap would leave the target swollen.
Tween FlyIn::Pulse(const Ref<Node>& target, Vector3 restScale) {
  Tween::KillAll(target);
  target->SetLocalScale(restScale);
  // Two yoyo loops are one swell to 1.1 times the resting size and one way back, half a second
  // each, so the target ends at rest.
  return Tween::Scale(target, restScale * kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
}

void FlyIn::Collect(const Template& effectTemplate, int64_t count, Vector3 start, const std::string& clipName,
                    Action<> callback, const std::string& goodsId) const {
  const auto icons = ShowEffect(effectTemplate, count, start, clipName, goodsId);
  // Without a button there is no flight, and so no Land to destroy the effect; it is removed here
  // once the burst has had its second.
  if (icons && !Button()) Destroy(icons->node(), kShowSeconds);
  FlyIconsAfter(kShowSeconds, icons, std::move(callback));
}

void FlyIn::FlyIconsAfter(float delay, const Ref<FlyToUINeedCloneChildItem>& effect, Action<> callback) const {
  // The callback runs at once here, without waiting for the delay.
  if (!Button() || !effect) return callback();
  // Beside the button: it is then covered and lifted with it, but not thrown about by its pulse or by a press.
  effect->node()->SetParent(Button()->node()->Parent());
  if (effect->m_NeedClones.empty()) return callback();
  // The lambda copies this object, which is just a pointer to the slot of the live button, so
  // FlyIcons finds the button that is live after the delay.
  DelayCallAction::Instance()->DelayAction(delay,
                                           [self = *this, effect, callback] { self.FlyIcons(effect, callback); });
}

void FlyIn::FlyIcons(const Ref<FlyToUINeedCloneChildItem>& effect, const Action<>& callback) const {
  if (!effect) return callback();
  // The button went away during the delay: the effect is removed and the callback runs, without a
  // flight.
  if (!Button()) return Land(effect->node(), callback);
  const Sequence flight = Flight(*effect, Button()->GetMoveTarget()->Position());
  flight.OnComplete([self = *this, node = effect->node(), callback] { self.Land(node, callback); });
  // Tracking the flight ties it to the button: when the button is disabled, the flight is
  // completed at once, so Land still cleans up and calls back.
  Button()->AddSeq(flight);
}

void FlyIn::Land(const Ref<Node>& effect, const Action<>& callback) const {
  Destroy(effect);
  callback();
  // Asked for after the callback, which may itself have closed the button's window.
  if (Button()) Button()->AddSeq(PulseOf(*Button()));
}

Tween FlyIn::Move(const Ref<Node>& object) const {
  // The caller gets a tween of no length, so it can chain on the result in any case.
  if (!Button() || !object) return Tween::Delay(0);
  object->SetParent(Button()->node());
  return Tween::Move(object, Button()->GetMoveTarget()->Position(), kFlightSeconds).SetEase(Ease::Linear);
}

void FlyIn::MoveAndPulse(const Ref<Node>& object, const Action<>& callback) const {
  if (!Button()) return callback();
  const Sequence sequence = Sequence::Create();
  if (object) sequence.Append(Move(object)).AppendCallback(callback);
  // PulseOf resets the target's scale right now, while the sequence is built; the pulse itself
  // waits for the move.
  sequence.Append(PulseOf(*Button()));
}
