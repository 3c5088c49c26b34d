#pragma once

#include "platform/ads/IMediationService.h"

class KVText;
class Slider;
class UIButton;

// The stand-in for an ad: a card over the whole screen that counts down a few seconds, and can be skipped.
class LocalAdCard : public Component {
  COMPONENT(LocalAdCard, Component, m_Posters, m_Progress, m_KVTxt_Countdown, m_UIBtn_Skip)

 public:
  static constexpr float kSeconds = 3;

  // `onEnd` gets whether it was watched to the end.
  void Play(size_t poster, Action<bool> onEnd);
  void FrameTick() override;

 private:
  void Draw();
  void End(bool wasWatched);

  std::vector<Ref<Node>> m_Posters;
  Ref<Slider> m_Progress;
  Ref<KVText> m_KVTxt_Countdown;
  Ref<UIButton> m_UIBtn_Skip;
  Action<bool> m_OnEnd;
  float m_Watched = 0;
};

// The stand-in for a mediation service. It needs no network, and has an ad whenever none is on screen.
class LocalAdService : public IMediationService {
 public:
  void Init(const std::string&, const std::string&, const std::string&) override {}
  void AutoLoad(const std::string& placement, Listener listener) override;
  bool IsReady(const std::string& placement) const override { return m_Listeners.contains(placement) && !m_Card; }
  void Show(const std::string& placement) override;

 private:
  std::map<std::string, Listener> m_Listeners;
  Ref<LocalAdCard> m_Card;
  size_t m_ShownCount = 0;
};
