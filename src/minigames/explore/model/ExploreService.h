#pragma once

#include <string>

// What the other features open of the explore's screens without seeing them. The explore fills this in when the
// program loads; until then nothing opens.
struct ExploreService {
  // Offers the choice of the guide who explores from a branch store.
  static inline void (*chooseGuide)(const std::string& storeId) = nullptr;

  static void ChooseGuide(const std::string& storeId) {
    if (chooseGuide) chooseGuide(storeId);
  }
};
