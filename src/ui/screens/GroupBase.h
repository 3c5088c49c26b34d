#pragma once

#include "core/GameBase.h"
#include "ui/screens/ScreenPart.h"

class CustomImageText;
class KVImage;
class KVText;
class UIButton;

// A sub-panel of a popup or window. Its owner calls its `Init` and `RefreshUI`.
class GroupBase : public GameBase, public ScreenPart {
  COMPONENT(GroupBase, GameBase)

 public:
  std::string templeteName() const override { return "GroupUI"; }
  void OnPauseToggle() override {}
};
