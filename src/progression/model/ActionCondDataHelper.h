/*
 * Names the lifetime counters that goals can measure against. The counters declared here are
 * constant objects built around a text key, so the changing count is not held in the object
 * itself, and the key tells one tally from another. One counter is borrowed from LifetimeCounts,
 * and one also carries a function that announces its action.
 */
#pragma once

#include "data/player/LifetimeCounts.h"

// The lifetime counts of what the player has done, which let a goal include what came before it was set.
// Add to a counter before raising the event of its action, because goals re-read it on that event.
class ActionCondDataHelper {
  // Private, because it is only meant to be reached through totalGetQTEMissionCount, which takes
  // its address. It must stay declared above that counter, since the initializer of a static
  // member sees only the names declared before it.
  static void AnnounceQTEMission();

 public:
  static constexpr ActionCounter<int> totalDistributFlyerCount{"TotalDistributFlyerCount"};
  static constexpr ActionCounter<int> totalDrinkShopSaleCount{"TotalDrinkShopSaleCount"};
  static constexpr ActionCounter<int> totalFoodShopSaleCount{"TotalFoodShopSaleCount"};
  static constexpr ActionCounter<int> totalEquipShopSaleCount{"TotalEquipShopSaleCount"};
  // A reference to the counter in LifetimeCounts, not a second one, so both names lead to the same
  // count.
  static constexpr const ActionCounter<int64_t>& totalEarnMoney = LifetimeCounts::totalEarnMoney;
  static constexpr ActionCounter<int> tgTGroupCount{"TGTGroupCount"};
  static constexpr ActionCounter<int> totalCompleteQuestionMissionCount{"TotalCompleteQuestionMissionCount"};
  static constexpr ActionCounter<int> totalCompleteQuestionMissionFalseCount{"TotalCompleteQuestionMissionFalseCount"};
  static constexpr ActionCounter<int> totalUseLuckyDrawCount{"TotalUseLuckyDrawCount"};
  // Counted in 64 bits, as an int tally ends at 2,147,483,647.
  static constexpr ActionCounter<int64_t> totalTakeNetMoney{"TotalTakeNetMoney"};
  static constexpr ActionCounter<int64_t> totalCleanGarbageCount{"TotalCleanGarbageCount"};
  static constexpr ActionCounter<int> exploreGameCount{"ExploreGameCount"};
  static constexpr ActionCounter<int> completeEntrustCount{"CompleteEntrustCount"};
  static constexpr ActionCounter<int> completeExpatriatesCount{"CompleteExpatriatesCount"};
  static constexpr ActionCounter<int> totalExclusionBehav7Count{"TotalExclusionBehav7Count"};
  static constexpr ActionCounter<int> totalExclusionBehav6Count{"TotalExclusionBehav6Count"};
  static constexpr ActionCounter<int64_t> totalUpLvTGCount{"TotalUpLvTGCount"};
  static constexpr ActionCounter<int64_t> totalUpLvEquipCount{"TotalUpLvEquipCount"};
  static constexpr ActionCounter<int> totalCompleteSpMissionCount{"TotalCompleteSpMissionCount"};
  static constexpr ActionCounter<int> totalTGRecruit{"TotalTGRecruit"};
  static constexpr ActionCounter<int> totalInGameStoreConsumeCount{"TotalInGameStoreConsumeCount"};
  static constexpr ActionCounter<int> totalCompleteAllDailyMissionCount{"TotalCompleteAllDailyMissionCount"};
  static constexpr ActionCounter<int> totalReceptionCusCount{"TotalReceptionCusCount"};
  static constexpr ActionCounter<int> totalGetQTEMissionCount{"TotalGetQTEMissionCount", &AnnounceQTEMission};
  static constexpr ActionCounter<int> totalGetServiceCount{"TotalGetServiceCount"};
  static constexpr ActionCounter<int> totalStationGroupCount{"TotalStationGroupCount"};
};
