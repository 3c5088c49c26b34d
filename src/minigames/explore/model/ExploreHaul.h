#pragma once

#include "data/goods/GoodsItem.h"

// What came of taking an explore's finds home.
struct ExploreTaking {
  bool taken = false;
  std::vector<GoodsItem> goods;    // Everything put to the bag, doubled after the ad.
  std::vector<GoodsItem> refused;  // The lines of it that the bag would not take.

  explicit operator bool() const { return taken; }
};

// The goods picked up on one explore, which the player takes home once, at its end.
class ExploreHaul {
 public:
  ExploreHaul() = default;
  explicit ExploreHaul(std::vector<GoodsItem> found) : m_Found(std::move(found)) {}

  const std::vector<GoodsItem>& found() const { return m_Found; }
  // Puts the finds into the bag, each twice after the ad. Refused, with nothing changed, when nothing was found or
  // the finds were taken already.
  ExploreTaking Take(bool doubled);

 private:
  std::vector<GoodsItem> m_Found;
  bool m_IsTaken = false;
};
