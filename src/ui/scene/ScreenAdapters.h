#pragma once

#include "core/GameBase.h"

class Image;

// Components that fit a template to the shape of the screen. The desktop window always has the reference shape, and
// there they change nothing.

// The screen's shape, as UIMgr has measured it.
class ScreenAdaptCtrl : public Component {
  COMPONENT(ScreenAdaptCtrl, Component)

 public:
  static bool IsPad();
  static bool IsNotch();
  static float ScreenAspect();
  static Vector3 FullScreenScale();
  static Vector3 FullScreenSize();

  void ScreenAdapt();
  void OnFirstFrame() override { ScreenAdapt(); }
};

// Scales a scene object that was laid out for another screen. `_Match` goes from 0, which keeps its width, to 1, which
// keeps its height.
class GameObjectAdaptScaler : public Component {
  COMPONENT(GameObjectAdaptScaler, Component, _ScaleBase, _ReferenceResolution, _Match, _KeepAspect)

 public:
  void Adapt();
  void OnEnabled() override { Adapt(); }
  void FrameTick() override;

  Vector3 _ScaleBase{1};
  Vector2 _ReferenceResolution{640, 1138};
  float _Match = 0;
  bool _KeepAspect = true;

 private:
  float _MatchSynced = -1;
};

// Shifts and resizes its rectangle, once, on a tall screen.
class RtAnchorOffseter : public Component {
  COMPONENT(RtAnchorOffseter, Component, _NotchAnchorPosOffset, _NotchAnchorSizeOffset)

 public:
  void Offset();
  void OnEnabled() override { Offset(); }

 private:
  Vector2 _NotchAnchorPosOffset, _NotchAnchorSizeOffset;
  bool _IsOffseted = false;
};

// Shows the fills beside a screen of standard width.
class StdScreen : public Component {
  COMPONENT(StdScreen, Component, m_LeftFill, m_RightFill)

 public:
  void OnFirstFrame() override;

 private:
  Ref<Image> m_LeftFill, m_RightFill;
};

// Pins a scene object to the top or bottom edge of the view that is centred on `m_CenterTran`.
class SceneObjAnchorDown : public GameBase {
  COMPONENT(SceneObjAnchorDown, GameBase, m_CenterTran, m_Type, m_Offset)

 public:
  NESTED_ENUM(ESceneObjAnchorType, Up, Down)

  void OnEnabled() override;
  void OnPauseToggle() override {}

 private:
  Ref<Node> m_CenterTran;
  ESceneObjAnchorType m_Type = ESceneObjAnchorType::Up;
  float m_Offset = 0;
};
