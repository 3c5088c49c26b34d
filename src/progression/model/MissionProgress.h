#pragma once

struct GoodsItem;

// The saved progress of an achievement or daily mission, whose awards the player claims by hand.
struct MissionProgress {
  std::string ID;
  int64_t ProgressValue = 0;
  bool HasClaimAward = false;
  bool HasMeetCondition = false;  // never cleared once set
  FIELDS(ID, ProgressValue, HasClaimAward, HasMeetCondition)

 protected:
  // Marks the awards as claimed, or tells the player why they cannot be.
  bool TryMarkClaimed(bool isComplete);
  // Adds the awards to the bag, skipping any that it refuses, and shows them.
  static void PayAwards(const std::vector<GoodsItem>& awards);
};
