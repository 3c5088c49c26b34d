/*
 * Keeps the effect totals as private fields, each reached through a getter and a setter. A setter
 * takes the complete new total, not the amount to add, so a caller reads, adds and writes back.
 * Every setter goes through Store, which clamps at 0 and saves; those defined outside the class
 * also notify something afterwards. The class doesn't apply the totals to the simulation's
 * numbers, apart from the walk-in interval, so whoever reads a reduction subtracts it from its own
 * base.
 */
#pragma once

#include "data/BaseUserData.h"

// The running total of every permanent effect the player has earned from facility, assistant and skill levels.
// The simulation reads its numbers here and never from level rows. No value goes below 0.
// Suffixes: Intv and Dur are seconds, PCT is percent (AddSignSucCusConsumePCT alone is in 1/10000).
class AffectUserData : public BaseUserData {
 public:
  // The bus tour's record hooks itself in: the seats that a change of the bus's size adds (or takes away) are filled.
  static inline void (*onBusSeatsAdded)(int64_t seats) = nullptr;

  // A negative number can't be a real interval, so 0 remains usable as an override that means no
  // wait.
  static constexpr float kNoOverride = -1;
  // Developer switches; they last for the process and are never saved.
  static inline float devNatureSignCusComeCD = kNoOverride;  // replaces the base walk-in interval
  // Only mainTAScore looks at this switch; storedMainTAScore goes on returning the saved score.
  static inline bool isDevTravelLV = false;                  // the main score reads as the largest there is

  void OnLoadFailAndNew() override;

  // Has the level button show what the main score has gained.
  void ShowMainScoreGainSince(int64_t earlierScore) const;

  // Seconds between walk-in customers, before and after the effects.
  float GetBaseSignCusIntv() const;
  // Worked out on each call, so a changed reduction, tuning value or developer switch counts from
  // the next reading.
  float GetActualSignCusIntv() const;

  // The street.
  float subSignCusIntv() const { return m_SubSignCusIntv; }
  // The value is the total number of seconds taken off, so a larger one brings customers sooner:
  // with a base of 10, setting 2.5 makes the actual interval 7.5.
  void SetSubSignCusIntv(float value) { Store(m_SubSignCusIntv, value); }
  float subSpawnWanderCusIntv() const { return m_SubSpawnWanderCusIntv; }
  void SetSubSpawnWanderCusIntv(float value) { Store(m_SubSpawnWanderCusIntv, value); }
  // The cap applies to reading. Because effects add to what this returns, a stored 5000 followed
  // by an effect of 2 becomes 1002, which still reads as 1000.
  int64_t addOutsideQueueLimit() const { return std::min(m_AddOutsideQueueLimit, kMostQueuePlaces); }
  // Stores values above kMostQueuePlaces unchanged; only the getter limits them.
  void SetAddOutsideQueueLimit(int64_t value) { Store(m_AddOutsideQueueLimit, value); }
  int64_t addLeafletLimit() const { return m_AddLeafletLimit; }
  void SetAddLeafletLimit(int64_t value);
  int64_t sponsorMoneyPCT() const { return m_SponsorMoneyPCT; }
  // Percent totals grow by plain addition: effects of 5 and 10 give 15, not a compounded 15.5.
  void SetSponsorMoneyPCT(int64_t value) { Store(m_SponsorMoneyPCT, value); }

  // The hall.
  int64_t mainTAScore() const;
  // Effects must add to this and not to mainTAScore. With isDevTravelLV on, mainTAScore returns
  // the largest int64_t, so adding to it would overflow and the real score would be overwritten.
  int64_t storedMainTAScore() const { return m_MainTAScore; }
  void SetMainTAScore(int64_t value);
  int64_t perMinOnlineOrder() const { return m_PerMinOnlineOrder; }
  // Also settles the online orders through the hall's record, so a call does more than change the
  // rate.
  void SetPerMinOnlineOrder(int64_t value);
  int64_t onlineOrderLimit() const { return m_OnlineOrderLimit; }
  void SetOnlineOrderLimit(int64_t value) { Store(m_OnlineOrderLimit, value); }
  float counterIntv() const { return m_CounterIntv; }
  // Takes the time that is left, not a reduction. With 1 second left, a reduction of 1.5 stores 0,
  // and the extra half second is forgotten.
  void SetCounterIntv(float value) { Store(m_CounterIntv, value); }
  // No row in AffectKinds.cpp adds to this total; it changes only through its setter.
  int64_t signCoinBuff() const { return m_SignCoinBuff; }
  void SetSignCoinBuff(int64_t value) { Store(m_SignCoinBuff, value); }
  float addNormalCusTAHallMoveSpeed() const { return m_AddNormalCusTAHallMoveSpeed; }
  void SetAddNormalCusTAHallMoveSpeed(float value);
  int64_t hallDoubleDurExtend() const { return m_HallDoubleDurExtend; }
  void SetHallDoubleDurExtend(int64_t value) { Store(m_HallDoubleDurExtend, value); }
  int64_t spotRecommSuccMoneyPCT() const { return m_SpotRecommSuccMoneyPCT; }
  void SetSpotRecommSuccMoneyPCT(int64_t value) { Store(m_SpotRecommSuccMoneyPCT, value); }
  int64_t entrustedGoodFeelingExtraNum() const { return m_EntrustedGoodFeelingExtraNum; }
  void SetEntrustedGoodFeelingExtraNum(int64_t value) { Store(m_EntrustedGoodFeelingExtraNum, value); }

  // The shops.
  int64_t consumDrinkAward() const { return m_ConsumDrinkAward; }
  void SetConsumDrinkAward(int64_t value) { Store(m_ConsumDrinkAward, value); }
  int64_t consumEquipAward() const { return m_ConsumEquipAward; }
  void SetConsumEquipAward(int64_t value) { Store(m_ConsumEquipAward, value); }
  int64_t consumFoodAward() const { return m_ConsumFoodAward; }
  void SetConsumFoodAward(int64_t value) { Store(m_ConsumFoodAward, value); }
  float consumDrinkDur() const { return m_ConsumDrinkDur; }
  // Writes the field that consumDrinkDur reads, although one name says Time and the other Dur. The
  // equipment and food setters below are named the same way.
  void SetConsumDrinkTime(float value) { Store(m_ConsumDrinkDur, value); }
  float consumEquipDur() const { return m_ConsumEquipDur; }
  void SetConsumEquipTime(float value) { Store(m_ConsumEquipDur, value); }
  float consumFoodDur() const { return m_ConsumFoodDur; }
  void SetConsumFoodTime(float value) { Store(m_ConsumFoodDur, value); }
  // Kept apart from consumDrinkDur, which is in seconds. The two are never combined here, so a
  // reader that needs both has to fetch both.
  int64_t subConsumDrinkDurPCT() const { return m_SubConsumDrinkDurPCT; }
  void SetSubConsumDrinkDurPCT(int64_t value) { Store(m_SubConsumDrinkDurPCT, value); }
  int64_t subConsumEquipDurPCT() const { return m_SubConsumEquipDurPCT; }
  void SetSubConsumEquipDurPCT(int64_t value) { Store(m_SubConsumEquipDurPCT, value); }
  int64_t subConsumFoodDurPCT() const { return m_SubConsumFoodDurPCT; }
  void SetSubConsumFoodDurPCT(int64_t value) { Store(m_SubConsumFoodDurPCT, value); }
  // A whole number, unlike the other walk-in and wanderer intervals, so its effects are parsed and
  // added as integers.
  int64_t subNatureConsumCusIntv() const { return m_SubNatureConsumCusIntv; }
  void SetSubNatureConsumCusIntv(int64_t value) { Store(m_SubNatureConsumCusIntv, value); }
  // In this unit a stored 250 means 2.5 percent and 10000 means 100 percent. Divide by 10000, not
  // 100, to get a factor.
  int64_t addSignSucCusConsumePCT() const { return m_AddSignSucCusConsumePCT; }
  void SetAddSignSucCusConsumePCT(int64_t value) { Store(m_AddSignSucCusConsumePCT, value); }

  // The assistants.
  int64_t securityGuardAtk() const { return m_SecurityGuardAtk; }
  void SetSecurityGuardAtk(int64_t value);
  int64_t subSGSleepPCT() const { return m_SubSGSleepPCT; }
  void SetSubSGSleepPCT(int64_t value) { Store(m_SubSGSleepPCT, value); }
  float subCleanerGarbageDur() const { return m_SubCleanerGarbageDur; }
  void SetSubCleanerGarbageDur(float value) { Store(m_SubCleanerGarbageDur, value); }
  float subPublicityIntv() const { return m_SubPublicityIntv; }
  void SetSubPublicityIntv(float value) { Store(m_SubPublicityIntv, value); }

  // Tour groups.
  int64_t tourGroupMissionCount() const { return m_TourGroupMissionCount; }
  void SetTourGroupMissionCount(int64_t value) { Store(m_TourGroupMissionCount, value); }
  // A reduction in whole seconds; the record doesn't know the duration it is taken from.
  int64_t subTourGroupDur() const { return m_SubTourGroupDur; }
  void SetSubTourGroupDur(int64_t value) { Store(m_SubTourGroupDur, value); }
  int64_t addTourGroupCanSelectMissionCount() const { return m_AddTourGroupCanSelectMissionCount; }
  void SetAddTourGroupCanSelectMissionCount(int64_t value) { Store(m_AddTourGroupCanSelectMissionCount, value); }
  int64_t dispatchTGExpExtraPCT() const { return m_DispatchTGExpExtraPCT; }
  void SetDispatchTGExpExtraPCT(int64_t value) { Store(m_DispatchTGExpExtraPCT, value); }

  // The explore and open-up games.
  int64_t exploreGameTGExpDoublePCT() const { return m_ExploreGameTGExpDoublePCT; }
  void SetExploreGameTGExpDoublePCT(int64_t value) { Store(m_ExploreGameTGExpDoublePCT, value); }
  int64_t exploreGameAddActionPointPCT() const { return m_ExploreGameAddActionPointPCT; }
  void SetExploreGameAddActionPointPCT(int64_t value) { Store(m_ExploreGameAddActionPointPCT, value); }
  // Store sets no upper limit, so effects of 60 and 50 read as 110. A reader that treats the total
  // as a chance has to expect values above 100.
  int64_t openUpGameLoseToWinPCT() const { return m_OpenUpGameLoseToWinPCT; }
  void SetOpenUpGameLoseToWinPCT(int64_t value) { Store(m_OpenUpGameLoseToWinPCT, value); }
  // The cost itself is not known here, so nothing stops this reduction from growing larger than
  // the cost.
  int64_t subPerExploreNeedPower() const { return m_SubPerExploreNeedPower; }
  void SetSubPerExploreNeedPower(int64_t value) { Store(m_SubPerExploreNeedPower, value); }

  // The bus tour.
  int64_t vehicleCusNumLimit() const { return m_VehicleCusNumLimit; }
  void SetVehicleCusNumLimit(int64_t value);
  int64_t busTGroupSmallGameExtendPCT() const { return m_BusTGroupSmallGameExtendPCT; }
  void SetBusTGroupSmallGameExtendPCT(int64_t value) { Store(m_BusTGroupSmallGameExtendPCT, value); }
  int64_t addBusTGroupPowerPCT() const { return m_AddBusTGroupPowerPCT; }
  void SetAddBusTGroupPowerPCT(int64_t value) { Store(m_AddBusTGroupPowerPCT, value); }
  int64_t addCusInBusPCT() const { return m_AddCusInBusPCT; }
  void SetAddCusInBusPCT(int64_t value) { Store(m_AddCusInBusPCT, value); }
  int64_t spawnBusTGroupSpcuElimateElePCT() const { return m_SpawnBusTGroupSpcuElimateElePCT; }
  void SetSpawnBusTGroupSpcuElimateElePCT(int64_t value) { Store(m_SpawnBusTGroupSpcuElimateElePCT, value); }
  int64_t addBusTGroupStartTGDebris() const { return m_AddBusTGroupStartTGDebris; }
  void SetAddBusTGroupStartTGDebris(int64_t value) { Store(m_AddBusTGroupStartTGDebris, value); }

  // Per assistant id; 0 for an assistant without an entry.
  float GetConsumeSignDur(const std::string& id) const;
  // Indexing creates the entry at 0 when the id is new, and Store then overwrites it. No event
  // follows, unlike with SetAddAssMoveSpeed.
  void SetConsumeSignDur(const std::string& id, float value) { Store(m_ConsumeSignDurD[id], value); }
  int64_t GetAssSignAddAwardPCT(const std::string& id) const;
  void SetAssSignAddAwardPCT(const std::string& id, int64_t value) { Store(m_AssSignAddAwardPCTD[id], value); }
  float GetAddAssMoveSpeed(const std::string& id) const;
  // Announces the change with the assistant's id alone, so a listener reads the new speed back
  // through GetAddAssMoveSpeed.
  void SetAddAssMoveSpeed(const std::string& id, float value);

 private:
  // Far more than can be earned. Every place is laid out, so a damaged save must not ask for billions.
  static constexpr int64_t kMostQueuePlaces = 1000;

  // The single way in for writes. T is deduced from both the field and the value, so passing a
  // float for an int64_t field fails to compile instead of being rounded silently. The field may
  // end up different from the value, so code that reports the result must read the field again.
  template <class T>
  void Store(T& field, T value) {
    // T is spelled out because the literal 0 is an int and std::max needs both arguments to have
    // one type. A value of -3 is stored as 0.
    field = std::max<T>(value, 0);
    // Runs even when the value didn't change.
    SaveData();
  }

  float m_SubSignCusIntv = 0;
  int64_t m_MainTAScore = 0;
  int64_t m_PerMinOnlineOrder = 0;
  int64_t m_OnlineOrderLimit = 0;
  int64_t m_ConsumDrinkAward = 0;
  int64_t m_ConsumEquipAward = 0;
  int64_t m_ConsumFoodAward = 0;
  float m_ConsumDrinkDur = 0;
  float m_ConsumEquipDur = 0;
  float m_ConsumFoodDur = 0;
  // Seconds by assistant id. Reading an unknown id gives 0; setting one adds it.
  OrderedMap<std::string, float> m_ConsumeSignDurD;
  int64_t m_SecurityGuardAtk = 0;
  // OnLoadFailAndNew replaces this 0 with the tuning's CounterDealCusDur, and reductions are then
  // taken from it: 5 seconds with two effects of 1.5 go to 3.5 and then 2.
  float m_CounterIntv = 0;
  int64_t m_SubConsumDrinkDurPCT = 0;
  int64_t m_SubConsumEquipDurPCT = 0;
  int64_t m_SubConsumFoodDurPCT = 0;
  int64_t m_TourGroupMissionCount = 0;
  int64_t m_SubTourGroupDur = 0;
  int64_t m_SubSGSleepPCT = 0;
  float m_AddNormalCusTAHallMoveSpeed = 0;
  float m_SubCleanerGarbageDur = 0;
  float m_SubPublicityIntv = 0;
  float m_SubSpawnWanderCusIntv = 0;
  // May hold more than the getter returns, since the limit is applied on reading.
  int64_t m_AddOutsideQueueLimit = 0;
  int64_t m_AddLeafletLimit = 0;
  int64_t m_AddTourGroupCanSelectMissionCount = 0;
  OrderedMap<std::string, int64_t> m_AssSignAddAwardPCTD;
  OrderedMap<std::string, float> m_AssAddMoveSpeedD;
  int64_t m_SignCoinBuff = 0;
  int64_t m_ExploreGameTGExpDoublePCT = 0;
  int64_t m_HallDoubleDurExtend = 0;
  int64_t m_ExploreGameAddActionPointPCT = 0;
  int64_t m_OpenUpGameLoseToWinPCT = 0;
  int64_t m_SponsorMoneyPCT = 0;
  int64_t m_SpotRecommSuccMoneyPCT = 0;
  int64_t m_VehicleCusNumLimit = 0;
  int64_t m_BusTGroupSmallGameExtendPCT = 0;
  int64_t m_AddBusTGroupPowerPCT = 0;
  int64_t m_AddCusInBusPCT = 0;
  int64_t m_SpawnBusTGroupSpcuElimateElePCT = 0;
  int64_t m_DispatchTGExpExtraPCT = 0;
  int64_t m_EntrustedGoodFeelingExtraNum = 0;
  int64_t m_SubNatureConsumCusIntv = 0;
  int64_t m_AddSignSucCusConsumePCT = 0;
  int64_t m_SubPerExploreNeedPower = 0;
  int64_t m_AddBusTGroupStartTGDebris = 0;
  // Names every non-static data member above. A new total has to be added to this list as well as
  // declared, or the macro won't cover it; the static hook and developer switches are left out.
  DERIVED_FIELDS(BaseUserData, m_SubSignCusIntv, m_MainTAScore, m_PerMinOnlineOrder, m_OnlineOrderLimit,
                 m_ConsumDrinkAward, m_ConsumEquipAward, m_ConsumFoodAward, m_ConsumDrinkDur, m_ConsumEquipDur,
                 m_ConsumFoodDur, m_ConsumeSignDurD, m_SecurityGuardAtk, m_CounterIntv, m_SubConsumDrinkDurPCT,
                 m_SubConsumEquipDurPCT, m_SubConsumFoodDurPCT, m_TourGroupMissionCount, m_SubTourGroupDur,
                 m_SubSGSleepPCT, m_AddNormalCusTAHallMoveSpeed, m_SubCleanerGarbageDur, m_SubPublicityIntv,
                 m_SubSpawnWanderCusIntv, m_AddOutsideQueueLimit, m_AddLeafletLimit,
                 m_AddTourGroupCanSelectMissionCount, m_AssSignAddAwardPCTD, m_AssAddMoveSpeedD, m_SignCoinBuff,
                 m_ExploreGameTGExpDoublePCT, m_HallDoubleDurExtend, m_ExploreGameAddActionPointPCT,
                 m_OpenUpGameLoseToWinPCT, m_SponsorMoneyPCT, m_SpotRecommSuccMoneyPCT, m_VehicleCusNumLimit,
                 m_BusTGroupSmallGameExtendPCT, m_AddBusTGroupPowerPCT, m_AddCusInBusPCT,
                 m_SpawnBusTGroupSpcuElimateElePCT, m_DispatchTGExpExtraPCT, m_EntrustedGoodFeelingExtraNum,
                 m_SubNatureConsumCusIntv, m_AddSignSucCusConsumePCT, m_SubPerExploreNeedPower,
                 m_AddBusTGroupStartTGDebris)
};

DECLARE_RECORD(AffectUserData)
