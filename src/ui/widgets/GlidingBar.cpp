/*
 * Turns a countdown in whole seconds into steady movement, with one linear tween for each second.
 */
#include "ui/widgets/GlidingBar.h"

#include "engine/ui/Slider.h"

REGISTER(GlidingBar)

void GlidingBar::Advance(int64_t secondsLeft, int64_t secondsInAll) {
  const Ref<Slider> bar = GetComponent<Slider>();
  const auto total = static_cast<float>(std::max<int64_t>(secondsInAll, 1));
  const auto elapsed = static_cast<float>(std::max<int64_t>(secondsInAll - secondsLeft, 0));
  // With 7 of 10 seconds left, the first call sets 0.3 and then glides to 0.4. Later calls start
  // from wherever the bar is, so it does not jump.
  if (!std::exchange(m_IsPlaced, true)) bar->SetValue(elapsed / total);

  m_Glide.Kill();
  const Action<float> move = Bind(this, [bar](float value) { bar->SetValue(value); });
  m_Glide = Tween::Number(bar->GetValue(), (elapsed + 1) / total, 1, move).SetEase(Ease::Linear);
}

void GlidingBar::Reset() {
  m_IsPlaced = false;
  m_Glide.Kill();
}
