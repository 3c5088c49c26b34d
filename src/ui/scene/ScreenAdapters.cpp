/*
 * Fits nodes to the screen from the measurements that UIMgr holds. The scaler and the two
 * components that shift a node work when enabled, and the scaler again whenever `_Match` changes.
 */
#include "ui/scene/ScreenAdapters.h"

#include "core/EngineExtensions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "ui/UIMgr.h"
#include "ui/scene/ObjFor25D.h"

REGISTER(ScreenAdaptCtrl)
REGISTER(GameObjectAdaptScaler)
REGISTER(RtAnchorOffseter)
REGISTER(StdScreen)
REGISTER(SceneObjAnchorDown)

bool ScreenAdaptCtrl::IsPad() { return UIMgr::IsPad; }
bool ScreenAdaptCtrl::IsNotch() { return UIMgr::IsNotch(); }
float ScreenAdaptCtrl::ScreenAspect() { return UIMgr::ScreenAspect; }
Vector3 ScreenAdaptCtrl::FullScreenScale() { return UIMgr::FullScreenScale; }
Vector3 ScreenAdaptCtrl::FullScreenSize() { return UIMgr::FullScreenSize; }
void ScreenAdaptCtrl::ScreenAdapt() { UIMgr::Instance()->ScreenAdapt(); }

void GameObjectAdaptScaler::Adapt() {
  const Vector2 ratio = UIMgr::Instance()->m_ScreenSize / _ReferenceResolution;
  const float match = Clamp01(_Match);
  // For a screen as wide as the reference and 1.25 times as high, a match of 0 gives the factors 1
  // and 1.25, and a match of 1 gives 0.8 and 1.
  const float x = std::lerp(1.0f, ratio.x / ratio.y, match) * _ScaleBase.x;
  const float y = std::lerp(ratio.y / ratio.x, 1.0f, match) * _ScaleBase.y;
  node()->SetLocalScale(_KeepAspect ? Vector3(std::lerp(x, y, match)) : Vector3(x, y, _ScaleBase.z));
  _MatchSynced = _Match;
}

void GameObjectAdaptScaler::FrameTick() {
  if (_Match != _MatchSynced) Adapt();
}

void RtAnchorOffseter::Offset() {
  // The offsets are added to the current values, so a second run would shift the rectangle twice.
  if (!UIMgr::IsNotch() || std::exchange(_IsOffseted, true)) return;
  node()->SetAnchoredPosition(node()->AnchoredPosition() + _NotchAnchorPosOffset);
  node()->SetSizeDelta(node()->SizeDelta() + _NotchAnchorSizeOffset);
}

void StdScreen::OnFirstFrame() {
  m_RightFill->SetActive(true);
  m_LeftFill->SetActive(true);
}

void SceneObjAnchorDown::OnEnabled() {
  const float halfHeight = UIMgr::Instance()->uiCamera->orthographicSize;
  // orthographicSize is half the view's height: centre 3, half height 5 and offset 1 put a Down
  // object at -1.
  const float edge = m_Type == ESceneObjAnchorType::Up ? halfHeight : -halfHeight;
  SetPositionY(node(), m_CenterTran->Position().y + edge + m_Offset);
  // Their depth comes from their height, which has just changed.
  for (const auto& depth : node()->GetComponentsInChildren<ObjFor25D>()) depth->UpdatePos();
}
