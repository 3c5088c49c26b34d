#pragma once

#include "update/VersionInfo.h"

// Asks the version service about this build, offers a newer one, and keeps an expired one from starting.
class UpdateVersionHelper {
 public:
  static constexpr const char* kSplashChancePreference = "SplashAdNum";

  // Does nothing more once the own channel's record is known.
  static void StartGetVersionInfo();
  static int GetMyVersionCode();
  // "1.2.0_120".
  static std::string VersionLabel();

  // At most once in a process.
  static void OpenPopIfNewVersionIsReady();
  static void OpenUpdateVersionPop();
  static void MovetoDownloadPage();

  // True when the start is refused; a dialog then says why. An answer that cannot be read refuses nothing.
  static bool CheckVersionIsExpirationTime();
  static void OpenExpirationTimePop();
  // Says that the network is needed. `retry` runs when the player confirms.
  static void OpenNetworkTip(Action<> retry = {});

  // Empty until an answer has arrived. It outlasts restarts.
  static inline Shared<VersionInfo> readedVersionInfo;

 private:
  static Routine IRequest(std::string url);
  static void ReadAnswer(const std::string& body);
  static Shared<ChannelVersionInfo> OwnRecord();

  static inline bool hasWatchedUpdateVersionPop = false;
  // The service answered, but with nothing that reads as versions: the check has failed, and the start goes on.
  static inline bool isAnswerUnreadable = false;
};
