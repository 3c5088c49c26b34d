/*
 * Fills a level bar from a score, at once or as a half-second glide that starts again from empty
 * when the bar would otherwise run backwards.
 */
#include "progression/screens/LevelProgressBar.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"

void ShowLevelProgress(const Ref<Slider>& slider, const Ref<Node>& fullMark, int64_t score, int64_t span, bool glide) {
  constexpr float kFillSeconds = 0.5f;
  score = std::max<int64_t>(score, 0);
  fullMark->SetActive(score >= span);

  const float value = span > 0 ? static_cast<float>(std::min(score, span)) : 1;
  // A glide still running would go on writing its old values over the new one.
  Tween::KillAll(slider);
  slider->SetMaxValue(span > 0 ? static_cast<float>(span) : 1);
  if (!glide) return slider->SetValue(value);
  if (value < slider->GetValue()) slider->SetValue(0);  // A level was gained.
  Tween::Number(slider->GetValue(), value, kFillSeconds,
                Bind(slider, [slider](float step) { slider->SetValue(step); }));
}
