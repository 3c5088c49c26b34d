#pragma once

#include "core/MString.h"

// The game's log. Warnings and errors are always written; information only in a development build, or while the
// player's switch is on. A message is any value that ToText takes. Any thread may log.
class Log {
 public:
  static void i(const auto& message) { i(message, false); }
  static void i(const auto& message, const std::same_as<bool> auto& isForce) {
    if (isForce || WritesInformation()) LogInfo(ToText(message));
  }
  template <class Message>
    requires(!std::is_same_v<Message, bool>)
  static void i(std::string_view tag, const Message& message) {
    if (WritesInformation()) LogInfo(Tagged(tag, ToText(message)));
  }

  static void w(const auto& message) { LogWarning(ToText(message)); }
  static void w(std::string_view tag, const auto& message) { LogWarning(Tagged(tag, ToText(message))); }
  static void e(const auto& message) { LogError(ToText(message)); }
  static void e(std::string_view tag, const auto& message) { LogError(Tagged(tag, ToText(message))); }
  // An error in development builds only.
  static void report(std::string_view message);

  // The player's switch, kept in the preferences.
  static bool ForceOpenLog();
  static void SetForceOpenLog(bool on);

 private:
  static bool WritesInformation();
  static std::string Tagged(std::string_view tag, std::string_view message);
};
