#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"

// One round of a cup: the rival's guide, the targets and the awards.
struct TourneyRoundCfgs {
  std::string FID;
  std::string ID;
  int64_t Order = 0;
  std::string NameID;
  std::string WinRankDesID;
  std::string LoseRankDesID;
  std::string FirstAwardGoodsID;
  int64_t FirstAwardGoodsNum = 0;
  std::string FirstAwardUnlockEquipLvID;  // the first award when there are no goods
  std::string AwardGoodsID;
  int64_t AwardGoodsNum = 0;
  std::string TGID;
  int64_t TGLV = 0;
  std::string TargetArgA;
  std::string TargetArgB;
  std::string TargetArgC;
  FIELDS(FID, ID, Order, NameID, WinRankDesID, LoseRankDesID, FirstAwardGoodsID, FirstAwardGoodsNum,
         FirstAwardUnlockEquipLvID, AwardGoodsID, AwardGoodsNum, TGID, TGLV, TargetArgA, TargetArgB, TargetArgC)

  // The pieces of a property that a guide must clear: (A - value) / B, and at least C.
  int64_t GetPropertyEliminateTarget(int64_t propertyValue) const;
};

// A rival agency.
struct TourneyEnemyTACfgs {
  std::string FID;
  std::string ID;
  std::string NameID;
  int64_t VehicleLv = 0;
  std::vector<std::string> RoleIDs;
  FIELDS(FID, ID, NameID, VehicleLv, RoleIDs)
};

// A prize shown on the sign-up list: goods or a facility level.
struct TourneyAwardPools {
  std::string FID;
  std::string AwardPoolType;  // "BeforeChampion" or "AfterChampion"
  std::string GoodsID;
  std::string UnlockEquipLvID;
  FIELDS(FID, AwardPoolType, GoodsID, UnlockEquipLvID)
};

// A cup.
struct TourneyCfgsItem {
  std::string ID;
  int64_t Order = 0;
  int64_t Price = 0;
  std::string NameID;
  std::string IconRes;
  std::vector<std::string> TourneyTAStorePools;  // venues
  std::vector<Shared<TourneyRoundCfgs>> RoundCfgs;
  std::vector<Shared<TourneyEnemyTACfgs>> EnemyTACfgs;
  std::vector<::TourneyAwardPools> TourneyAwardPools;
  std::vector<Condition> UnlockCond;
  FIELDS(ID, Order, Price, NameID, IconRes, TourneyTAStorePools, RoundCfgs, EnemyTACfgs, TourneyAwardPools, UnlockCond)

  Shared<TourneyRoundCfgs> GetTourneyRoundCfg(int64_t order) const;
  Shared<TourneyRoundCfgs> GetTourneyRoundCfg(const std::string& roundId) const;
  std::vector<Shared<TourneyRoundCfgs>> GetRoundsInOrder() const;
  Shared<TourneyRoundCfgs> GetFinalRoundCfg() const;
  Shared<TourneyEnemyTACfgs> GetTargetEnemyTACfg(const std::string& agencyId) const;
  int64_t GetPropertyEliminateTarget(const std::string& roundId, int64_t propertyValue) const;
  // False, with an error, for a cup without venues or rivals. Ask before taking the entry fee.
  bool CheckCanSchedule() const;
};

class TourneyCfgs : public BaseCfgs<TourneyCfgsItem> {
 public:
  Shared<TourneyRoundCfgs> GetTargetTourneyRoundCfg(const std::string& tourneyId, int64_t order) const;
  Shared<TourneyRoundCfgs> GetTargetTourneyRoundCfg(const std::string& tourneyId, const std::string& roundId) const;
  int64_t GetPropertyEliminateTarget(const std::string& tourneyId, const std::string& roundId,
                                     int64_t propertyValue) const;

 private:
  Shared<TourneyCfgsItem> ExpectCup(const std::string& tourneyId) const;
};

DECLARE_TABLE(TourneyCfgs)
