#pragma once

#include "engine/Engine.h"

// What the street and the hall ask of the HUD's windows and buttons and of the phone, without seeing them. The HUD and
// the phone fill these in when the program loads; until then nothing opens, and a button that is not shown is empty.
struct HudScreens {
  // The HUD window of each view, opened when its view takes the focus.
  static inline void (*openHallWindow)() = nullptr;
  static inline void (*openStreetWindow)() = nullptr;
  // The phone's button, while it is shown.
  static inline Ref<Node> (*phoneButton)() = nullptr;
  // Taps the flyer counter, while it is shown: it offers more flyers when they run out.
  static inline void (*tapFlyers)() = nullptr;
  // Asks the player to rate the game.
  static inline void (*askForRating)() = nullptr;

  static void OpenHallWindow() {
    if (openHallWindow) openHallWindow();
  }
  static void OpenStreetWindow() {
    if (openStreetWindow) openStreetWindow();
  }
  static Ref<Node> PhoneButton() { return phoneButton ? phoneButton() : nullptr; }
  static void TapFlyers() {
    if (tapFlyers) tapFlyers();
  }
  static void AskForRating() {
    if (askForRating) askForRating();
  }
};
