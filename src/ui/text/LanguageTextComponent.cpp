/*
 * Looks up the text for an ID and hands it to a plain text, an icon text or both. It does so when
 * enabled and at each language change in between, and writes only when the result differs from the
 * last one.
 */
#include "ui/text/LanguageTextComponent.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "engine/ui/Text.h"
#include "ui/text/CustomImageText.h"

REGISTER(LanguageTextComponent)

void LanguageTextComponent::OnCreated() {
  if (!_Text) _Text = GetComponent<Text>();
  if (!_CustomText) _CustomText = GetComponent<CustomImageText>();
}

void LanguageTextComponent::OnEnabled() {
  if (_LanguageID.empty()) return;
  MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs, Bind(this, &LanguageTextComponent::UpdateLanguage));
  UpdateLanguage();
}

void LanguageTextComponent::OnDisabled() {
  // The same test as in OnEnabled, so a label without an ID neither adds nor removes a listener.
  if (_LanguageID.empty()) return;
  MEventCentre::RemoveListener(MEventType::OnLanguageChanged_NoArgs,
                               Bind(this, &LanguageTextComponent::UpdateLanguage));
}

void LanguageTextComponent::UpdateLanguage() {
  if (_LanguageID.empty()) return;
  constexpr int kPlayersLanguage = 0;
  // Without the hook the ID itself is shown.
  const std::string text = LanguageHook::textOf ? LanguageHook::textOf(_LanguageID, kPlayersLanguage) : _LanguageID;
  // The new text is stored and compared with the old in one step, so enabling again in the same
  // language leaves the targets untouched.
  if (std::exchange(_ShownLanguage, text) == text) return;
  SetText(text);
  SetCustomText(text);
}

bool LanguageTextComponent::SetText(const std::string& text) {
  if (_Text) _Text->SetText(text);
  return static_cast<bool>(_Text);
}

bool LanguageTextComponent::SetCustomText(const std::string& text) {
  if (_CustomText) _CustomText->SetText(text);
  return static_cast<bool>(_CustomText);
}
