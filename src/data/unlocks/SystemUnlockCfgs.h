#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"

// What it takes to unlock one feature.
struct SystemUnlockCfgsItem {
  std::string ID;
  std::string Name;
  std::vector<GoodsItem> Consume;  // a row with a price is never saved as unlocked
  std::vector<Condition> Unlock;
  FIELDS(ID, Name, Consume, Unlock)
};

// The lockable features. It saves each unlock once the conditions hold.
class SystemUnlockCfgs : public BaseCfgs<SystemUnlockCfgsItem> {
 public:
  // Has AddUnlockListener run when the game starts. A restart empties the event bus, so each run calls this anew.
  static void ListenForGameStart();
  void AddUnlockListener() const;
};

DECLARE_TABLE(SystemUnlockCfgs)
