#pragma once

#include "core/AnalyticsProperties.h"
#include "core/Singleton.h"

// A channel's ids for diagnostics and crash reports. The game ships without one, and so reports neither.
struct AnalyzeAsset {
  // Empty when the channel has none.
  static Shared<AnalyzeAsset> GetConfig();

  // These services are not part of the game. False, after an alert, when one has been given an id all the same.
  bool CheckUmeng() const;
  bool CheckGDTAction() const;
  bool CheckBDAction() const;

  std::string BuglyAppID, TalkingDataAppId, TalkingDataChannel;
  std::string UmengAppKey, UmengChannel, GDTActionAppID, GDTActionSecretKey, GDTActionChannel, BDActionAppID,
      BDActionAppName;
  FIELDS(BuglyAppID, TalkingDataAppId, TalkingDataChannel, UmengAppKey, UmengChannel, GDTActionChannel, GDTActionAppID,
         GDTActionSecretKey, BDActionAppID, BDActionAppName)
};

// The same for one more service that is switched off.
struct BeaconAsset {
  static Shared<BeaconAsset> GetConfig();
  bool CheckBeacon() const;

  std::string AppKey, ChannelID, Version;
  FIELDS(AppKey, ChannelID, Version)
};

// These two never start; they only tell the developer about their settings.
namespace UmengInit {
void Init();
}

namespace BeaconAction {
void Init();
inline void Event(const std::string& actionId, const AnalyticsProperties& parameters) {}
}  // namespace BeaconAction

// Starts diagnostics and crash reports.
namespace AnalyzeInit {
void Init();
}

// Tells the ad attribution service how an installation fares. It exists on Android only.
class RangersAppLog : public MonoSingleton<RangersAppLog> {
  COMPONENT(RangersAppLog, MonoSingleton<RangersAppLog>)

 public:
  void Init() { Call("Init"); }
  static void Register() { Call("Register"); }
  static void FirstAd() { Call("Purchase"); }
  void OnAppPause(bool paused) override { Call(paused ? "onPause" : "onResume"); }

 private:
  static void Call(const std::string& method);
};
