#pragma once

// What the street opens of the bus tour without seeing its screens: the setting out at the bus, and the ride that was
// left unfinished. The bus tour fills these in when the program loads; until then nothing opens.
struct BusTourService {
  static inline void (*openSetup)() = nullptr;
  static inline void (*openRide)() = nullptr;

  static void OpenSetup() {
    if (openSetup) openSetup();
  }
  static void OpenRide() {
    if (openRide) openRide();
  }
};
