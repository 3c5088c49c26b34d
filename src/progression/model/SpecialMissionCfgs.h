#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"

// An offer brought into the hall: a visitor's timed job or, without a duration, a customer's request for goods.
struct SpecialMissionCfgsItem {
  std::string ID;
  std::string NameID;
  std::string DesID;
  int64_t Weight = 0;
  int64_t Duration = 0;
  std::vector<std::string> DenChats;  // what the visitor says when refused
  std::vector<Condition> UnlockCond;
  std::vector<GoodsItem> Consume;
  std::vector<GoodsItem> Awards;
  FIELDS(ID, NameID, DesID, Weight, Duration, DenChats, UnlockCond, Consume, Awards)

  int GetWeight() const { return static_cast<int>(Weight); }
};

class SpecialMissionCfgs : public BaseCfgs<SpecialMissionCfgsItem> {
 public:
  // Draws an unlocked entrust by weight, or none.
  Shared<SpecialMissionCfgsItem> RandomGetAFullCondEntrustMission() const;
};

DECLARE_TABLE(SpecialMissionCfgs)
