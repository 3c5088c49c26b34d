/*
 * Bursts icons at one position and flies them to another, for two kinds of goods that differ in
 * item id and effect template. FlyCollectFx builds the effect, hands it out through forMove and
 * passes it on to AnimOverMoveToWithEff, which returns the sequence that moves the icons. That
 * sequence doesn't destroy the effect.
 */
#include "ui/hud/CollectFx.h"

#include "core/ABNames.h"
#include "core/AssetBundleMgr.h"
#include "data/goods/GoodsID.h"
#include "engine/animation/Animator.h"
#include "ui/hud/FlyIn.h"
#include "ui/widgets/FlyToUINeedCloneChildItem.h"
#include "ui/widgets/KVImage.h"

namespace {

constexpr float kCollectFlightSeconds = 0.5f, kCollectStaggerSeconds = 0.01f;

}  // namespace

Sequence CollectFx::FlyGoodRateToUI(int64_t num, const Ref<Node>& content, Vector3 targetPos, Vector3 startPos,
                                    Ref<FlyToUINeedCloneChildItem>& forMove, const std::string& clipName) {
  return FlyCollectFx(num, content, targetPos, startPos, GoodsID::ID_BusTGroupGoodRate, "PraiseCollect_FX_Variant",
                      forMove, clipName);
}

Sequence CollectFx::FlyConstractToUI(int64_t num, const Ref<Node>& content, Vector3 targetPos, Vector3 startPos,
                                     Ref<FlyToUINeedCloneChildItem>& forMove, const std::string& clipName) {
  return FlyCollectFx(num, content, targetPos, startPos, GoodsID::ID_Contract, "TicketCollect_FX_Variant", forMove,
                      clipName);
}

Sequence CollectFx::FlyCollectFx(int64_t num, const Ref<Node>& content, Vector3 targetPos, Vector3 startPos,
                                 const std::string& itemId, const std::string& fxPreName,
                                 Ref<FlyToUINeedCloneChildItem>& forMove, const std::string& clipName) {
  const auto effect = AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::ui, fxPreName);
  forMove = FlyIn::ShowEffect(effect, num, startPos, clipName, itemId);
  return AnimOverMoveToWithEff(1, content, targetPos, forMove);
}

Sequence CollectFx::AnimOverMoveToWithEff(float delay, const Ref<Node>& content, Vector3 targetPos,
                                          const Ref<FlyToUINeedCloneChildItem>& forMove) {
  // ShowEffect gives null when the template is missing; the caller then gets an empty sequence.
  if (!forMove) return {};
  forMove->node()->SetParent(content);
  if (forMove->m_NeedClones.empty()) return {};
  const Sequence flight = Sequence::Create().AppendInterval(delay).AppendCallback([forMove] {
    // The effect may have been destroyed during the delay, so the captured reference is tested
    // again.
    if (!forMove) return;
    // The burst animation has to stop here, as an Animator still running could overwrite the
    // positions that the tweens set.
    if (const auto animator = forMove->GetComponent<Animator>()) animator->SetEnabled(false);
  });
  int index = 0;
  for (const auto& image : forMove->m_NeedClones) {
    const Ref<Node> icon = image->node();
    // MoveLocal needs the target in the space of the icon's parent. It is worked out now, after
    // the change of parent and before the delay, not at take-off.
    const Vector2 landing(icon->Parent()->InverseTransformPoint(targetPos));
    // With a delay of 1, the icons leave at 1.00, 1.01, 1.02 and so on; the tenth leaves at 1.09
    // and lands at 1.59.
    flight.Insert(delay + kCollectStaggerSeconds * index++, Tween::MoveLocal(icon, landing, kCollectFlightSeconds));
  }
  return flight;
}
