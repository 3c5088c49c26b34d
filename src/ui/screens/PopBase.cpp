/*
 * Gives popups their shared opening and closing and offers two scale-in animations. OnOpen starts
 * the fast one if isShowPlayInAnim is set; Close goes back through PopMgr, which hides the popup
 * and then recycles it by uiName.
 */
#include "ui/screens/PopBase.h"

#include "engine/tween/Tween.h"
#include "ui/UIHooks.h"
#include "ui/screens/PopMgr.h"

REGISTER(PopBase)
REGISTER(Pop_Mask)

void PopBase::OnOpen(const OpenData&) {
  if (isShowPlayInAnim) PlayInAnim();
}

void PopBase::Close() {
  // A popup that is already closed must not take a newer one of its class with it.
  const Ref<PopBase> listed = PopMgr::Instance()->Find(uiName);
  if (!listed || listed == this) PopMgr::Instance()->CloseAndRecycle(uiName);
}

void PopBase::OnClosed() { UIHooks::HideHandTip(); }

void PopBase::PlayInAnim() {
  const Ref<Node> target = m_PopOpenTweenNode ? m_PopOpenTweenNode : node();
  PopEffectHelper::SetPopTweeningFast(target, Bind(this, &PopBase::OnInAnimEnd));
}

void PopEffectHelper::SetPopTweeningFast(const Ref<Node>& node, Action<> onComplete) {
  node->SetLocalScale(0.8f);
  Tween::Scale(node, 1, 0.1f).SetEase(Ease::OutBack).OnComplete(std::move(onComplete));
}

void PopEffectHelper::SetPopTweening(const Ref<Node>& node, Action<> onComplete) {
  const Vector3 offScreen(10000, 0, 0);
  const Vector3 position = node->LocalPosition(), scale = node->LocalScale();
  // Kept far off screen until the tween starts, so that the popup is not seen waiting at a tenth
  // of its size during the delay. OnStart puts back the local position, which is why it is read
  // before this line.
  node->SetPosition(offScreen);
  node->SetLocalScale(0.1f);
  Tween::Scale(node, scale, 0.5f)
      .SetDelay(0.06f)
      .SetEase(Ease::OutBack)
      .OnStart([node, position] { node->SetLocalPosition(position); })
      .OnComplete(std::move(onComplete));
}

Ref<Pop_Mask> Pop_Mask::Open() { return PopMgr::Instance()->Open<Pop_Mask>(); }
