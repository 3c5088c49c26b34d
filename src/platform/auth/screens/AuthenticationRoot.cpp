/*
 * Runs the overlay that carries the consent and real-name screens, with its mask, the closing of a
 * screen and short messages. The mask is up while an answer is awaited or a screen lies on the
 * overlay. Authentication_Flow owns the overlay, and the code here reaches it only through that
 * class.
 */
#include "platform/auth/screens/AuthenticationRoot.h"

#include "engine/templates/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/auth/Authentication_Flow.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(AuthenticationRoot)
REGISTER(AuthenticationScreen)
REGISTER(AuthenticationToast)

Ref<Node> InstantiateResource(const std::string& name, const Ref<Node>& parent) {
  const auto source = Content::LoadResource<Template>(name);
  // Callers use the result unchecked, so a missing template is reported and ends in an exception
  // instead of an empty reference.
  if (const Ref<Node> instance = source ? source.Instantiate(parent) : nullptr) return instance;
  Host::Fail(fmt::format("The template \"{}\" is missing or damaged.", name));
  throw std::runtime_error(Host::FailureMessage());
}

void AuthenticationRoot::SetWaiting(bool waiting) {
  m_IsWaiting = waiting;
  RefreshMask();
}

void AuthenticationRoot::RefreshMask() {
  maskBg->SetActive(m_IsWaiting || GetComponentInChildren<AuthenticationScreen>());
}

void AuthenticationRoot::SetMaskAlpha(float alpha) { maskBg->color = {0, 0, 0, alpha}; }

void AuthenticationScreen::Close() {
  Discard(node());
  Authentication_Flow::DestroyRoot(false);
  // The action comes last because it may open the next screen, which shows the overlay again;
  // hiding it afterwards would hide that screen too. The member is emptied before the call, so the
  // action runs only once.
  std::exchange(closeAction, {})();
}

void AuthenticationToast::Show(const std::string& text) {
  // Below the screens it answers, which keep their own texts in view, and opaque for most of its time.
  constexpr float kStartY = -490, kRise = 30, kSeconds = 3, kOpaqueSeconds = 2.4f;
  const Ref<Node> frame = InstantiateResource("FloatingToast", Authentication_Flow::RootTransform());
  frame->GetComponent<AuthenticationToast>()->m_Text->SetText(text);
  frame->SetAnchoredPosition(Vector2(0, kStartY));
  // The text rises from -490 to -460 over 3 seconds, starts to fade at 2.4 and is gone after the
  // remaining 0.6, just when the frame is destroyed.
  Tween::MoveAnchored(frame, frame->AnchoredPosition() + Vector2(0, kRise), kSeconds);
  Tween::Fade(frame, 0, kSeconds - kOpaqueSeconds).SetDelay(kOpaqueSeconds);
  Destroy(frame, kSeconds);
}
