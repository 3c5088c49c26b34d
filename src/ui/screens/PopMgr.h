#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/ScreenMgr.h"

class CanvasGroup;

// Opens and closes popups, and keeps their one shared mask just under the topmost; a popup under a dimming mask
// hides (PopCover).
class PopMgr : public MonoSingleton<PopMgr>, public ScreenMgr {
  COMPONENT(PopMgr, MonoSingleton<PopMgr>)

 public:
  PopMgr();
  void Init() override;

  using ScreenMgr::Find;
  Ref<PopBase> Find(const std::string& popName) const { return Find<PopBase>(popName); }
  // Calls each popup's own Close. One that opens meanwhile stays.
  void CloseAll(const std::vector<std::string>& exclude = {});
  int GetNowActivePopAmount() const { return m_Screens.ActiveCount(); }

  void MaskVisible();
  void SetPopMaskActive(bool active);
  Ref<CanvasGroup> _PopMask() const;

 private:
  Ref<UIBase> OpenByName(const std::string& name, const OpenData& data, bool isPlayInAnim, const std::string& abName,
                         const Ref<Node>& content) override;
  void OnScreenGone() override { MaskVisible(); }
};
