#pragma once

// What a goal measures. Kinds that start with Total include what the player did before the goal was set.
ENUM(EActionConditionType, Nil, DistributFlyerCount, TotalDistributFlyerCount, UpLvHallEquip, UpLvOutsideEquip,
     DrinkShopSaleCount, TotalDrinkShopSaleCount, FoodShopSaleCount, TotalFoodShopSaleCount, EquipShopSaleCount,
     TotalEquipShopSaleCount, ExpelDebuffSpcuCount, AgreeBuffSpcuCount, EarnMoney, TotalEarnMoney, BuyRoute,
     TravelHallDoubleAdCount, UseLuckyDrawCount, DispatchTGTGroupCount, TotalDispatchTGTGroupCount, UpLvAss,
     UpLvAssToLv, CompleteDailyMission, CompleteQuestionMissionCount, TotalCompleteQuestionMissionCount, TakeNetMoney,
     TotalTakeNetMoney, TGRecruit, UpCusRelationLv, CleanGarbageCount, TotalCleanGarbageCount, TotalUpLvEquipCount,
     TotalUpLvTGCount, UpLvTGCount, OpenUpGameCount, ComeCusCount, SignSpotCount, TotalSignSpotCount, RecruitTGCount,
     UpTGToLv, UpTALvToLv, ExploreGameCount, TotalExploreGameCount, FindSpotCount, TotalFindSpotCount, SignServiceCount,
     TotalSignServiceCount, BuildedTAStoreCount, TotalBuildedTAStoreCount, BuildedTAStore, TGTGroupTagrtLvCount,
     TotalTGTGroupTagrtLvCount, CompleteEntrustCount, TotalCompleteEntrustCount, CompleteExpatriatesCount,
     TotalCompleteExpatriatesCount, ExclusionBehav7Count, TotalExclusionBehav7Count, ExclusionBehav6Count,
     TotalExclusionBehav6Count, UpLvEquipCount, CompleteSpMissionCount, TotalCompleteSpMissionCount,
     TotalUpViewHallEquipCount, TotalUpViewOutsideEquipCount, TotalTGRecruit, TotalCompleteQuestionMissionFalseCount,
     TotalUseLuckyDrawCount, InGameStoreConsumeCount, TotalInGameStoreConsumeCount, TotalCompleteAllDailyMissionCount,
     TotalReceptionCusCount, GetServiceCount, TotalGetServiceCount, StationGroupCount, TotalStationGroupCount,
     GetQTEMissionCount, TotalGetQTEMissionCount, StartTourneyCount)

// The base of every table row that is reached by doing something: missions, achievements, mails, news and stories.
struct IActionCondition {
  std::string ActionType;          // an EActionConditionType
  std::vector<std::string> Value;  // the target amount, then the target id for the kinds that name one
  FIELDS(ActionType, Value)

  const std::string& GetActionType() const { return ActionType; }
  const std::vector<std::string>& GetActionValues() const { return Value; }
  // A missing value reads as empty text.
  std::string GetMainActionValue() const { return Value.empty() ? "" : Value[0]; }
  std::string GetTargetId() const { return Value.size() < 2 ? "" : Value[1]; }
  int64_t GetTarget() const;

  // Whether `progress` has reached the target; if so, it is cut back to the target.
  bool CapIfReached(int64_t& progress) const;
};
