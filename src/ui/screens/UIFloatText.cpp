/*
 * Sets the message's text and plays the animation that shows it.
 */
#include "ui/screens/UIFloatText.h"

#include "engine/animation/Animator.h"
#include "ui/text/CustomImageText.h"

REGISTER(UIFloatText)

void UIFloatText::Show(const std::string& text) {
  SetText(text);
  _Animator->Play("Play");
}

void UIFloatText::SetText(const std::string& text) { m_Text->SetText(text); }
