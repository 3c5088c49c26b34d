#pragma once

// Opens the store from outside it: a tap on the HUD's money or diamond counter. The store's button fills this in when
// the program loads; until then nothing opens.
struct StoreEntrance {
  // Once the store is unlocked; before, the unlock's text floats.
  static inline void (*openFromCounter)() = nullptr;

  static void OpenFromCounter() {
    if (openFromCounter) openFromCounter();
  }
};
