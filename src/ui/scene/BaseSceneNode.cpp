/*
 * Places the main camera on scene nodes and hands the focus from one to another. Focus releases
 * the old node, moves the camera and records the new node before it calls OnFocus, so overrides
 * find both already in place. Move puts the camera between two nodes and calls Focus at either
 * end.
 */
#include "ui/scene/BaseSceneNode.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/UIEvents.h"
#include "ui/UIMgr.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/views/ViewMgr.h"

REGISTER(BaseSceneNode)

void BaseSceneNode::OnFocus() {
  Log::i(fmt::format("进入场景:{0}", EnumName(viewType())));
  MEventCentre::Broadcast(MEventType::OnFocusViewArgs, OnFocusViewArgs{viewType()});
}

Ref<ViewBase> BaseSceneNode::viewBase() const { return GetComponentInParent<ViewBase>(); }

void BaseSceneNode::Focus(Vector3 offset) {
  const Ref<BaseSceneNode> focused = ScenesNavigation::currentFocusNode();
  if (focused == this) {
    if (offset != Vector3()) SetCameraFocus(node()->Position() + offset);
    return;
  }
  // A refusal comes before anything changes, so the old node keeps the focus and the camera stays.
  if (!CanFocusThis()) return;
  if (focused) focused->LoseFocust();
  SetCameraFocus(node()->Position() + offset);
  ScenesNavigation::SetCurrentFocusNode(this);
  OnFocus();
}

bool BaseSceneNode::FocusView(EGameView view) {
  const Ref<ViewBase> open = ViewMgr::Instance()->Find(EnumName(view));
  if (open) open->sceneNode->Focus();
  return static_cast<bool>(open);
}

void BaseSceneNode::SetCameraFocus(Vector3 targetPos) {
  Camera::Main()->node()->SetPosition(Vector2(targetPos));
  // Callers go on to read where the widgets are.
  if (const auto ui = UIMgr::Instance()) ui->mRootCanvas()->FollowCamera();
}

void BaseSceneNode::SetCameraFocus() {
  if (const auto focused = ScenesNavigation::currentFocusNode()) SetCameraFocus(focused->node()->Position());
}

void BaseSceneNode::Move(const Ref<BaseSceneNode>& from, const Ref<BaseSceneNode>& to, float lerp) {
  if (!from || !to) return;
  // With nodes at x 0 and 10, a lerp of 0.3 puts the camera at 3, and 1.2 is clamped to 10. The
  // tests below use the unclamped value.
  SetCameraFocus(glm::mix(from->node()->Position(), to->node()->Position(), Clamp01(lerp)));
  if (lerp > 0 && from == ScenesNavigation::currentFocusNode()) from->LoseFocust();
  if (lerp >= 1) to->Focus();
  if (lerp <= 0) from->Focus();
}
