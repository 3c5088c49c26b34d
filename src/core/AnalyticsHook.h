#pragma once

#include "core/AnalyticsProperties.h"

// How the services and records below the analytics report a failure, or a change that the analytics' properties
// follow. The analytics fill both in when the program loads; until then a report goes nowhere.
struct AnalyticsHook {
  static inline void (*onEvent)(const std::string& eventId, const AnalyticsProperties& parameters) = nullptr;
  static inline void (*onPlayerChanged)() = nullptr;

  static void OnEvent(const std::string& eventId, const AnalyticsProperties& parameters) {
    if (onEvent) onEvent(eventId, parameters);
  }
  static void OnPlayerChanged() {
    if (onPlayerChanged) onPlayerChanged();
  }
};
