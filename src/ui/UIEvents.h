#pragma once

#include "core/EGameView.h"
#include "core/MEventType.h"

class UIBase;

struct OnFocusViewArgs {
  EGameView gameView{};
};

struct OnUIChangedArgs {
  Ref<UIBase> uiBase;
  int status = 0;  // 1: opened; 0: closed.
};

// The events of screens and scenes.
namespace MEventType {
inline constexpr EventOf<OnFocusViewArgs> OnFocusViewArgs{2000, "OnFocusViewArgs"};
inline constexpr EventOf<OnUIChangedArgs> OnUIChangedArgs{21000, "OnUIChangedArgs"};
}  // namespace MEventType
