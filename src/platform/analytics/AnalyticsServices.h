#pragma once

#include <deque>

#include "core/AnalyticsProperties.h"

// What the game needs of an analytics service.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  // `destination` is what the service wants to know besides the id: a server, or a channel.
  virtual void Start(const std::string& appId, const std::string& destination) = 0;
  // Which events the service reports by itself, and over which networks it may upload, in its own numbers.
  virtual void Configure(int autoTrackType, int networkType) {}
  virtual void Identify(const std::string& userId) = 0;
  virtual void Track(const std::string& name, const AnalyticsProperties& properties) = 0;
  // With `once`, a property that has a value keeps it.
  virtual void SetUserProperties(const AnalyticsProperties& properties, bool once) = 0;
  // The source is asked at every event, for properties that all events carry.
  virtual void SetSuperProperties(std::function<AnalyticsProperties()> source) = 0;
};

// The stand-in for a service: it keeps the latest reports in memory and sends nothing anywhere.
class AnalyticsRecorder : public IAnalyticsService {
 public:
  static constexpr size_t kKeptEvents = 256;

  struct Record {
    std::string name;
    AnalyticsProperties properties;
  };

  void Start(const std::string& appId, const std::string&) override { startedAppIds.push_back(appId); }
  void Identify(const std::string& id) override { userId = id; }
  void Track(const std::string& name, const AnalyticsProperties& properties) override;
  void SetUserProperties(const AnalyticsProperties& properties, bool once) override;
  void SetSuperProperties(std::function<AnalyticsProperties()> source) override { m_Source = std::move(source); }

  std::vector<std::string> startedAppIds;
  std::string userId;
  std::deque<Record> events;
  AnalyticsProperties userProperties;

 private:
  std::function<AnalyticsProperties()> m_Source;
};

// The services in use. A build that has real ones puts them here before the game starts.
struct AnalyticsServices {
  static inline Shared<IAnalyticsService> gameplay = MakeShared<AnalyticsRecorder>();     // Behind MStatistics.
  static inline Shared<IAnalyticsService> diagnostics = MakeShared<AnalyticsRecorder>();  // Behind AnalyticsGA.
  static inline Shared<IAnalyticsService> crashes = MakeShared<AnalyticsRecorder>();
};
