#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "data/effects/Affect.h"
#include "data/goods/GoodsItem.h"

ENUM(EAssistantJob, Salesman, Security, Cleaner, Counter, Publicity, FoodShop, DrinkShop, TourShop, Cashier)

// One level of an assistant; reaching level 1 is being recruited.
struct AssistantLVsItem {
  std::string FID;
  std::string ID;
  int64_t Level = 0;
  int64_t Seniority = 0;  // seconds to wait before the next level can be bought
  int64_t Price = 0;
  int64_t VideoFixCoin = 0;  // percent of the price from which an ad may top up the rest
  std::vector<Affect> Affects;
  std::vector<Condition> LVCond;
  std::vector<GoodsItem> LvConsums;
  FIELDS(FID, ID, Level, Seniority, Price, VideoFixCoin, Affects, LVCond, LvConsums)
};

// A member of staff that the player can recruit.
struct AssistantCfgsItem {
  std::string ID;
  int64_t Order = 0;
  std::string RoleID;
  std::string AbilityDes;
  std::string Job;  // an EAssistantJob
  std::string JobLanID;
  std::string BaseMove1;  // walking speed
  std::string BaseMove2;  // the security guard's chasing speed
  std::vector<Shared<AssistantLVsItem>> AssistantLVs;
  FIELDS(ID, Order, RoleID, AbilityDes, Job, JobLanID, BaseMove1, BaseMove2, AssistantLVs)

  Shared<AssistantLVsItem> GetTagrtLvCfg(int64_t level) const;
  int64_t GetMaxLv() const;
  // The effects of one kind from all levels up to and including `lv`.
  std::vector<Affect> GetBeforTargetAffects(const std::string& affectType, int64_t lv) const;
};

class AssistantCfgs : public BaseCfgs<AssistantCfgsItem> {
 public:
  std::vector<Shared<AssistantCfgsItem>> GetAssistantCfgByJob(EAssistantJob job) const;
};

DECLARE_TABLE(AssistantCfgs)
