#pragma once

#include "engine/scene/Component.h"

class Animator;
class CustomImageText;

// The message that floats up in the middle of the screen; see UIMgr::ShowMessageCenter. Its layout fits it to the text.
class UIFloatText : public Component {
  COMPONENT(UIFloatText, Component, m_Text, _Animator)

 public:
  void Show(const std::string& text);
  void SetText(const std::string& text);

  Ref<CustomImageText> m_Text;

 private:
  Ref<Animator> _Animator;
};
