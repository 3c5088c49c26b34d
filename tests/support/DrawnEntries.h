#pragma once

#include <tuple>
#include <vector>

#include "engine/render/DrawOrder.h"

// What an order draws, entry by entry: the drawable, its node, clip, alpha and whether it blocks the pointer. Two
// orders that draw alike give the same list.
using DrawnEntry = std::tuple<Node*, Drawable*, float, float, float, float, float, bool>;

inline std::vector<DrawnEntry> DrawnEntries(DrawOrder::Listing listing) {
  std::vector<DrawnEntry> listed;
  const DrawOrder order(listing);
  for (const auto& entry : order.Entries()) {
    if (!entry.drawable) continue;
    listed.emplace_back(entry.node, entry.drawable, entry.clip.min.x, entry.clip.min.y, entry.clip.max.x,
                        entry.clip.max.y, entry.alpha, entry.blocksRaycasts);
  }
  return listed;
}
