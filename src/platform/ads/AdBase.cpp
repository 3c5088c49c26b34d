#include "platform/ads/AdBase.h"

#include "core/events/EventCenter.h"

void AdBase::Show(AdFormat format) {
  if (!m_IAd) return;
  const std::string network = EnumName(adType);
  if (format == AdFormat::Reward) EventCenter::SendEvent(EventCenterName::PlayVideoName, network);
  if (format == AdFormat::Interstitial || format == AdFormat::FullScreenVideo) {
    EventCenter::SendEvent(EventCenterName::PlayInterstitialName, network);
  }
  m_IAd->Show(format);
}

void AdBase::Hide(AdFormat format) {
  if (m_IAd) m_IAd->Hide(format);
}

void AdBase::OnExitGame() {
  if (m_IAd) m_IAd->OnExitGame();
}
