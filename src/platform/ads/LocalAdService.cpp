/*
 * Plays a countdown card in an ad's place and reports its end through the placement's listener.
 * Show creates the card and hands Play a callback; FrameTick or the skip button then leads to End,
 * which discards the card and passes on whether it was watched.
 */
#include "platform/ads/LocalAdService.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "engine/ui/Slider.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(LocalAdCard)

void LocalAdCard::Play(size_t poster, Action<bool> onEnd) {
  m_OnEnd = std::move(onEnd);
  // The modulo turns a running count into a poster: with three posters, count 4 shows index 1.
  for (size_t i = 0; i < m_Posters.size(); ++i) m_Posters[i]->SetActive(i == poster % m_Posters.size());
  SetOnClick(m_UIBtn_Skip, Bind(this, [this] { End(false); }));
  Draw();
}

void LocalAdCard::FrameTick() {
  m_Watched += Time::UnscaledDeltaTime();
  if (m_Watched >= kSeconds) return End(true);
  Draw();
}

void LocalAdCard::Draw() {
  // Rounded up, so 2.6 seconds left reads as 3, and 0 does not appear while the card runs.
  const int secondsLeft = static_cast<int>(std::ceil(kSeconds - m_Watched));
  m_Progress->SetValue(m_Watched / kSeconds);
  m_KVTxt_Countdown->SetText(MString::Format(_ToLanguage("LocalAdCard_1003_F1"), secondsLeft));
}

void LocalAdCard::End(bool wasWatched) {
  Discard(node());
  std::exchange(m_OnEnd, {})(wasWatched);
}

void LocalAdService::AutoLoad(const std::string& placement, Listener listener) {
  m_Listeners[placement] = listener;
  listener.onLoaded();
}

void LocalAdService::Show(const std::string& placement) {
  const Listener listener = m_Listeners.at(placement);
  const Ref<UIMgr> screen = UIMgr::Instance();
  m_Card = screen ? InstantiateWith<LocalAdCard>(ABNames::ui, "LocalAdCard", screen->node()) : nullptr;
  if (!m_Card) return listener.onFailed("The card cannot be shown.");

  m_Card->Play(m_ShownCount++, [listener](bool wasWatched) {
    // The reward comes before the close; a skipped card brings the close alone.
    if (wasWatched) listener.onRewarded(0);
    listener.onClosed();
  });
}
