#pragma once

#include "ui/screens/UIBase.h"

// A popup. Each has a static `Open` that calls `PopMgr::Instance()->Open<Pop_X>(data)`.
class PopBase : public UIBase {
  COMPONENT(PopBase, UIBase, isShowMask, m_PopOpenTweenNode)

 public:
  std::string templeteName() const override { return "PopUI"; }
  void OnOpen(const OpenData& data) override;
  // Closing destroys the popup at the end of the frame.
  void Close() override;
  void OnClosed() override;
  virtual void OnInAnimEnd() {}
  void PlayInAnim();

  // Off: the mask below still blocks taps, but does not dim.
  bool isShowMask = true;
  OptionalRef<Node> m_PopOpenTweenNode;
};

// The opening animations of popups.
class PopEffectHelper {
 public:
  static void SetPopTweeningFast(const Ref<Node>& node, Action<> onComplete = {});
  static void SetPopTweening(const Ref<Node>& node, Action<> onComplete = {});
};

// Shows nothing: while it is open, the mask under it keeps the player from tapping.
class Pop_Mask : public PopBase {
  COMPONENT(Pop_Mask, PopBase)

 public:
  static Ref<Pop_Mask> Open();
};
