/*
 * Fades a panel in and hides it at once, and opens its links. m_RunFlag, set by Show and cleared
 * by Hide, gates both the links and the pulse of the text.
 */
#include "phone/UserPermission.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/model/PlatformServices.h"
#include "ui/widgets/UIButton.h"

REGISTER(UserPermission)

void UserPermission::OpenUserAgreement(const std::string& url) {
  LogInfo("点击 用户协议 按钮");
  PlatformServices::ShowWeb(url);
}

void UserPermission::OpenPrivacyPolicy(const std::string& url) {
  LogInfo("点击 隐私政策 按钮");
  PlatformServices::ShowWeb(url);
}

void UserPermission::OnCreated() {
  Hide();
  m_Button1->onClick.Add(Bind(this, [this] {
    if (m_RunFlag) OpenUserAgreement(m_Url1);
  }));
  m_Button2->onClick.Add(Bind(this, [this] {
    if (m_RunFlag) OpenPrivacyPolicy(m_Url2);
  }));
}

void UserPermission::Show() {
  m_Timer = Time::Now();
  m_RunFlag = true;
  m_Text->color = Color::White();
  m_Text->SetActive(true);
  Tween::Fade(m_CanvasGroup->node(), 1, 1);
}

void UserPermission::Hide() {
  // A fade still running from Show would raise the alpha again after it is set to 0.
  Tween::KillAll(m_CanvasGroup->node());
  m_CanvasGroup->alpha = 0;
  m_RunFlag = false;
  m_Text->color = Color::Clear();
  m_Text->SetActive(false);
}

void UserPermission::FrameTick() {
  if (!m_PlayAnim || !m_RunFlag) return;
  // Black at 0 s, white at 1 s, black again at 2 s. At 0.25 s the phase is 0.125, the triangle
  // gives 0.25 and smoothstep turns that into about 0.16.
  const double phase = std::fmod(Time::Now() - m_Timer, m_Duration) / m_Duration;
  const auto grey = static_cast<float>(glm::smoothstep(0.0, 1.0, 1 - std::abs(2 * phase - 1)));
  m_Text->color = {grey, grey, grey, 1};
}
