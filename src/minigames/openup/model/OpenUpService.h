#pragma once

#include <string>

// What the other features open of the open-up game without seeing its screens. The game fills this in when the
// program loads; until then nothing opens.
struct OpenUpService {
  // Starts the open-up game of a found route.
  static inline void (*play)(const std::string& routeId) = nullptr;

  static void Play(const std::string& routeId) {
    if (play) play(routeId);
  }
};
