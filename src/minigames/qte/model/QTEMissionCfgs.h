#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"

struct QTESingGameArgs {
  std::string FID;
  int64_t BaseAwardAmount = 0;
  FIELDS(FID, BaseAwardAmount)
};

struct QTEFoodGameArgs {
  std::string FID;
  std::vector<std::string> FoodPackIDs;
  int64_t BaseAwardAmount = 0;
  FIELDS(FID, FoodPackIDs, BaseAwardAmount)
};

struct QTELiveGameArgs {
  std::string FID;
  std::vector<std::string> RoomCfgIDs;
  int64_t BaseAwardAmount = 0;
  FIELDS(FID, RoomCfgIDs, BaseAwardAmount)
};

struct QTEShopGameArgs {
  std::string FID;
  std::optional<std::vector<std::string>> ShopItemCfgIDs;  // when absent, the wares are drawn at random
  int64_t BaseAwardAmount = 0;
  FIELDS(FID, ShopItemCfgIDs, BaseAwardAmount)
};

// A mission plays one game: the first entry of the first of its four lists that has any.
struct QTEMissionCfgsItem {
  std::string ID;
  std::string NameID;
  std::string DesID;
  std::string IllRes;
  int64_t Weight = 0;
  std::vector<std::string> DenChats;
  std::vector<QTESingGameArgs> SingArgs;
  std::vector<QTEFoodGameArgs> FoodArgs;
  std::vector<QTELiveGameArgs> LiveArgs;
  std::vector<QTEShopGameArgs> ShopArgs;
  std::vector<Condition> UnlockCond;
  FIELDS(ID, NameID, DesID, IllRes, Weight, DenChats, SingArgs, FoodArgs, LiveArgs, ShopArgs, UnlockCond)

  int GetWeight() const { return static_cast<int>(Weight); }
};

// The mini-games that visitors to the hall ask the player to help with.
class QTEMissionCfgs : public BaseCfgs<QTEMissionCfgsItem> {
 public:
  // Drawn by weight among the unlocked ones; none when all are locked.
  Shared<QTEMissionCfgsItem> RandomGetAFullCondMission() const;
};

DECLARE_TABLE(QTEMissionCfgs)
