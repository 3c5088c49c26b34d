#pragma once

#include "tutorials/groups/FeatureGuide.h"

class Sol_TGroupCell;

// What the two tour-group tutorials share: picking the first guide of the open dispatch screen and sending it.
class TourGroupGuide : public FeatureGuide {
  COMPONENT(TourGroupGuide, FeatureGuide)

 protected:
  Routine SendFirstGuide();
  // The first group in the open list whose rarity ranks above `lv`; none when the list is closed.
  static Ref<Sol_TGroupCell> FirstCellAbove(int64_t lv);
};
