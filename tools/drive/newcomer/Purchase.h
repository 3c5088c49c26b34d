#pragma once

#include <string>
#include <vector>

#include "hall/screens/LevelOffer.h"

// The next level of a facility or an assistant, and where its card is.
struct Purchase {
  enum Shelf { Hall, Street, Staff };

  // All whose conditions are met and that nothing but their cost holds back, cheapest first.
  static std::vector<Purchase> OnOffer();

  std::string id;
  Shelf shelf = Hall;
  int card = 0;
  LevelOffer offer;
};
