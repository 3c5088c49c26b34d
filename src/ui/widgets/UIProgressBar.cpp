/*
 * Reduces a current and a largest value to a fraction, then sets fill and text together in the
 * last overload, in which the others end.
 */
#include "ui/widgets/UIProgressBar.h"

#include "core/MString.h"
#include "core/MathTools.h"
#include "ui/Widgets.h"

REGISTER(UIProgressBar)

void UIProgressBar::SetProgress(float cur, float max) {
  SetProgress(cur, max, MString::Format("{0}/{1}", TruncToLong(cur), TruncToLong(max)));
}

void UIProgressBar::SetProgress(float cur, float max, const std::string& text) {
  // Avoids dividing by zero, and shows an empty bar in either direction.
  if (max <= 0) return SetProgress(0, text);
  const float done = Clamp01(cur / max);
  // With 3 of 10, LeftToRight fills 0.3 and RightToLeft 0.7.
  SetProgress(_Direction == ProgressBarDirection::LeftToRight ? done : 1 - done, text);
}

void UIProgressBar::SetProgress(float progress, const std::string& text) {
  _FillImage->fillAmount = Clamp01(progress);
  // A plain image is stretched rather than cut, and so keeps its round end.
  if (_FillImage->fill == FillMode::None) _FillImage->node()->SetAnchors({0, 0}, {_FillImage->fillAmount, 1});
  _Text->SetText(text);
}
