#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class Text;
class UIButton;

// A panel with a pulsing text and links to the user agreement and the privacy policy.
class UserPermission : public Component {
  COMPONENT(UserPermission, Component, m_Text, m_Button1, m_Url1, m_Button2, m_Url2, m_CanvasGroup, m_PlayAnim)

 public:
  static void OpenUserAgreement(const std::string& url);
  static void OpenPrivacyPolicy(const std::string& url);

  void Show();
  void Hide();

  void OnCreated() override;
  void FrameTick() override;

 private:
  static constexpr double m_Duration = 2;

  Ref<Text> m_Text;
  Ref<UIButton> m_Button1, m_Button2;
  std::string m_Url1, m_Url2;
  Ref<CanvasGroup> m_CanvasGroup;
  bool m_PlayAnim = false, m_RunFlag = false;
  double m_Timer = 0;
};
