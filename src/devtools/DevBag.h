#pragma once

#include <cstdint>
#include <string>

// The developer panel's own way into the bag: it empties goods, which no rule of the game does.
struct DevBag {
  // Sets the amount of a goods to 0, announced even when it was 0.
  static bool Empty(const std::string& goodsId);
  // Sets the money to 0.
  static bool EmptyMoney();
};
