/*
 * Averages the frame rate over stretches of at least half a second and writes it to a text on the
 * UI. While hidden, the counts stay at zero, so each showing starts a fresh stretch.
 */
#include "devtools/FPS.h"

#include <fmt/format.h>

#include "ui/UIMgr.h"
#include "ui/widgets/KVText.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(FPS)

namespace {

constexpr double kSecondsPerFigure = 0.5;

}  // namespace

Ref<FPS> FPS::Instance() {
  if (s_Instance) return s_Instance;
  const Ref<UIMgr> ui = UIMgr::Instance();
  if (!ui) return nullptr;
  s_Instance = InstantiateWith<FPS>(BundleName("ui"), "FPS", ui->node());
  return s_Instance;
}

// Counted on the real clock, which hurrying the game does not change.
void FPS::FrameTick() {
  // Only the text's node is switched off, so this component can go on ticking and show it again.
  m_Text->node()->SetActive(IsVisible);
  if (!IsVisible) {
    m_Frames = 0;
    m_SinceShown = 0;
    return;
  }
  ++m_Frames;
  m_SinceShown += Time::UnscaledDeltaTime();
  if (m_SinceShown < kSecondsPerFigure) return;
  // Divides by the time really passed, not by 0.5: 31 frames in 0.517 s give 60.
  m_Text->SetText(fmt::format("{:.0f} FPS", m_Frames / m_SinceShown));
  m_Frames = 0;
  m_SinceShown = 0;
}
