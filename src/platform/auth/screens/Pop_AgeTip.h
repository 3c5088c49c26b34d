#pragma once

#include "platform/auth/screens/AuthenticationRoot.h"

class UIButton;

// Explains the game's age rating.
class Pop_AgeTip : public AuthenticationScreen {
  COMPONENT(Pop_AgeTip, AuthenticationScreen, Btn_Know, m_Text)

 public:
  static void Open(const Ref<Node>& parent, const std::string& text);

 private:
  Ref<UIButton> Btn_Know;
  Ref<Text> m_Text;
};
