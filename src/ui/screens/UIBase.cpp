/*
 * Redraws a screen on a language change, but only while it is enabled; adding and removing use the
 * same binding.
 */
#include "ui/screens/UIBase.h"

#include "core/MEventCentre.h"
#include "core/MEventType.h"

REGISTER(UIBase)

void UIBase::OnEnabled() {
  MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs, Bind(this, &UIBase::OnLanguageChanged));
}

void UIBase::OnDisabled() {
  MEventCentre::RemoveListener(MEventType::OnLanguageChanged_NoArgs, Bind(this, &UIBase::OnLanguageChanged));
}
