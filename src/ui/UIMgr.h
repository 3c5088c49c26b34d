#pragma once

#include "core/Singleton.h"
#include "ui/GameAccelScreenFXAsset.h"

class Camera;
class Canvas;
class CanvasGroup;
class UIButton;
class UIFloatText;

// The root of the screen's canvas: its layers, masks, floating message and camera.
class UIMgr : public Component, public IMgr {
  COMPONENT(UIMgr, Component, m_WindowContent, m_PopContent, m_StackPopContent, UINotificationForItemContent,
            m_TransitionToolContent, popMask, stackPopMask, uiFloatText, _Block)

 public:
  // Empty until the first scene has loaded.
  static Ref<UIMgr> Instance() { return s_Instance; }
  // Floats a key's text, or a finished text, in the middle of the screen, in place of the message before.
  static void ShowMessageCenter(const std::string& messageID, float scale = 1);
  // The UI under the pointer, topmost first.
  static std::vector<Ref<Node>> GetMouseEventUI();
  static bool IsNotch() { return ScreenAspect <= 0.5f; }

  void OnCreated() override { s_Instance = this; }
  void Init() override;
  void Clear() override {}

  // Windows and banners do not count.
  bool HaveAnyPop() const;
  // False swallows every touch.
  void SetUICanTouch(bool canTouch) { _Block->SetActive(!canTouch); }
  void ScreenAdapt();
  void SetCameraSize(const Ref<Camera>& camera, bool isPad) const;
  // Puts the asset's enabled filters on the UI camera, below the popups. Only the first call counts until HideScreenFX.
  void ShowScreenFX(const GameAccelScreenFXAsset& asset);
  // Takes both filters off again; nothing when they are not shown.
  void HideScreenFX();
  Ref<Canvas> mRootCanvas() const;

  static inline bool IsPad = false;
  static inline float ScreenAspect = 0;
  static inline Vector3 FullScreenScale, FullScreenSize;

  Ref<Node> m_WindowContent, m_PopContent, m_StackPopContent, UINotificationForItemContent, m_TransitionToolContent;
  Ref<CanvasGroup> popMask;
  Ref<UIButton> stackPopMask;
  Ref<UIFloatText> uiFloatText;
  Ref<Camera> uiCamera;
  Vector2 m_ScreenSize{640, 1138};
  bool m_IsShowScreenFX = false;

 private:
  static inline Ref<UIMgr> s_Instance;
  Ref<Node> _Block;
};
