#pragma once

#include "tutorials/model/GuideGroupType.h"

// What the other records show of a tutorial when the tutorials' own record was lost: whether the player has come
// past the point where it starts. Each tutorial states its rule beside its script, at namespace scope.
class PlayedPast {
 public:
  PlayedPast(GuideGroupType type, bool (*isPast)());

  // Once the records are loaded: when the tutorials' record could not be read whole, every tutorial that the others
  // show the player past counts as complete, and is saved so. Returns how many were.
  static int CompleteWhatTheRecordsShow();
};
