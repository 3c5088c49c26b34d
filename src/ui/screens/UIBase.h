#pragma once

#include "core/GameBase.h"
#include "ui/screens/OpenData.h"
#include "ui/screens/ScreenPart.h"

class CustomImageText;
class KVImage;
class KVText;
class UIButton;

// A window, popup or banner. It is made from the template of its name on its first open and destroyed when it closes.
class UIBase : public GameBase, public ScreenPart {
  COMPONENT(UIBase, GameBase)
  METHODS(Close)

 public:
  // Once in the screen's life: bind the buttons here.
  virtual void Init(const OpenData& data) {}
  // On every open, followed by RefreshUI: read the open-argument record here.
  virtual void OnOpen(const OpenData& data) {}
  // Draws. It also runs without data when the language changes.
  virtual void RefreshUI(const OpenData& data = {}) {}
  virtual void Close() = 0;
  virtual void OnClosed() {}
  virtual void OnRecycled() {}
  virtual void OnLanguageChanged() { RefreshUI(); }

  void OnPauseToggle() override {}
  void OnEnabled() override;
  void OnDisabled() override;

  std::string uiName;
  bool isShowPlayInAnim = true;
};
