#pragma once

#include "ui/screens/ScreenMgr.h"

// A popup of the second layer. No screen uses it so far.
class StackPopBase : public UIBase {
  COMPONENT(StackPopBase, UIBase)

 public:
  std::string templeteName() const override { return "PopUI"; }
  void Close() override;
};

// The second layer of popups, with a mask of its own.
class StackPopMgr : public MonoSingleton<StackPopMgr>, public ScreenMgr {
  COMPONENT(StackPopMgr, MonoSingleton<StackPopMgr>)

 public:
  StackPopMgr();
  void Init() override;
  void CloseAll();
  int GetNowActivePopAmount() const { return m_Screens.ActiveCount(); }
  void MaskVisible();
  void SetPopMaskActive(bool active);

 private:
  Ref<UIBase> OpenByName(const std::string& name, const OpenData& data, bool isPlayInAnim, const std::string& abName,
                         const Ref<Node>& content) override;
  void OnScreenGone() override { MaskVisible(); }
};
