/*
 * Shows a current and a total value as a slider position and a text. Both setters store their
 * input and redraw at once, and the mode decides how the text is written.
 */
#include "ui/widgets/SldTemplete.h"

#include "core/MathTools.h"
#include "core/TimerMgr.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/KVText.h"

REGISTER(SldTemplete)

void SldTemplete::SetProgressValue(float current, float total) {
  curValue = current;
  totalValue = total;
  Draw();
}

void SldTemplete::SetSldShowModle(ESldShowModle mode) {
  showModle = mode;
  Draw();
}

void SldTemplete::Draw() {
  progressSld->SetValue(progress());
  progressTxt->SetText(ValueText());
}

std::string SldTemplete::ValueText() const {
  switch (showModle) {
    case ESldShowModle::PercentRation: {
      // Rounds to hundredths of a percent: 0.12346 becomes 1235, then "12.35%".
      const std::string percent = fmt::format("{:.2f}%", std::round(progress() * 10000.0) / 100);
      // Drops a leading zero, so 0.005 reads ".50%".
      return percent.starts_with('0') ? percent.substr(1) : percent;
    }
    case ESldShowModle::RealData:
      return fmt::format("{:.0f}/{:.0f}", std::round(curValue), std::round(totalValue));
    case ESldShowModle::Timer1:
      return TimerMgr::FormatTime(TruncToInt(curValue));
    case ESldShowModle::None:
      break;
  }
  // None clears the label.
  return {};
}
