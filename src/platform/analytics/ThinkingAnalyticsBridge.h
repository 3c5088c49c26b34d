#pragma once

#include "core/AnalyticsProperties.h"
#include "core/Singleton.h"

// Carries MStatistics' reports to the gameplay analytics service. Until Init it drops them.
class ThinkingAnalyticsBridge : public Singleton<ThinkingAnalyticsBridge> {
 public:
  // The player's standing, which goes with every event.
  static AnalyticsProperties DynamicProp();
  // The build's own channel, or else the store's.
  static std::string Channel();

  void Init();
  bool CheckIsInit(bool isShowLog = true) const;
  void OnEvent(const std::string& actionId, const AnalyticsProperties& parameters = {});
  void UserSet(const AnalyticsProperties& properties);
  void UserSetOnce(const AnalyticsProperties& properties);
  void UpdateDynamicSuperProperties();

 private:
  bool m_IsInit = false;
};
