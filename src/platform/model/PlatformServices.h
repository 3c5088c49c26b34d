#pragma once

#include <string>

// What the features ask of the device through the platform. The platform's front fills these in when the program
// loads; until then nothing opens.
struct PlatformServices {
  // Opens a web page, such as the privacy policy, in the device's browser.
  static inline void (*showWeb)(const std::string& url) = nullptr;

  static void ShowWeb(const std::string& url) {
    if (showWeb) showWeb(url);
  }
};
