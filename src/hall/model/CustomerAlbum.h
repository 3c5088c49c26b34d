#pragma once

#include <string>

// Opens the album of customers and souvenirs from outside the hall, such as from the phone's desk. The album fills
// this in when the program loads.
struct CustomerAlbum {
  // `tab` names the tab shown first: "CusMap" or "SouvenirMap".
  static inline void (*open)(const std::string& tab) = nullptr;

  static void Open(const std::string& tab) {
    if (open) open(tab);
  }
};
