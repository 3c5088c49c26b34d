#pragma once

#include "core/AnalyticsProperties.h"

// Hears of everything that AnalyticsGA reports.
struct IAnalytics {
  virtual ~IAnalytics() = default;
  virtual void OnEvent(const std::string& eventId) = 0;
  virtual void OnEvent(const std::string& eventId, const AnalyticsProperties& parameters) = 0;
  virtual void OnEvent(const std::string& eventId, const std::string& value) = 0;
};

// The second analytics channel, which carries the failures of saves, clock and cloud storage. Main thread only.
class AnalyticsGA {
 public:
  static void OnEvent(const std::string& actionId, const AnalyticsProperties& parameters);
  static void OnEvent(const std::string& eventId);
  // An event with what set it off.
  static void Event(const std::string& eventId, const std::string& value);
  // Only a level above every earlier one is reported.
  static void SetLevel(int level);

  static void OnBegin(const std::string& missionId) { OnEvent("任务开始_" + missionId); }
  static void OnCompleted(const std::string& missionId) { OnEvent("任务完成_" + missionId); }
  static void OnFailed(const std::string& missionId) { OnEvent("任务失败_" + missionId); }
  static void OnPageBegin(const std::string& pageName);
  static void OnPageEnd(const std::string& pageName);

  static void RegisterAnalytics(Shared<IAnalytics> receiver) { regList.push_back(std::move(receiver)); }

 private:
  static inline std::vector<Shared<IAnalytics>> regList;
};

// Starts the service behind AnalyticsGA, once. That has to wait until the player is known.
namespace TalkingDataInit {
void Init();
}
