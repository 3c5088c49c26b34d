#pragma once

#include <cstdint>
#include <string>

#include "core/MathTools.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemUserData.h"

// Set-up of the tests and the driver: what the bag holds, put there without a rule of the game. The game itself pays
// and grants through Purse; this header is out of its reach.
struct BagSetUp {
  // The handle's own operations.
  static bool Add(const Shared<BagItemOperation>& goods, int64_t count) { return goods->Add(count); }
  static bool Release(const Shared<BagItemOperation>& goods, int64_t count) { return goods->Release(count); }
  static bool Set(const Shared<BagItemOperation>& goods, int64_t value, MathOperator operation) {
    return goods->Set(value, operation);
  }
  static bool SetDefault(const Shared<BagItemOperation>& goods) { return goods->SetDefault(); }

  // The record's operations.
  static bool AddItem(const std::string& id, int64_t amount) { return Record()->AddItem(id, amount); }
  static bool ReleaseItem(const std::string& id, int64_t amount) { return Record()->ReleaseItem(id, amount); }
  static bool ReleaseItem(const std::vector<GoodsItem>& goods, std::string& shortId, int64_t& shortfall) {
    return Record()->ReleaseItem(goods, shortId, shortfall);
  }
  // Raises the event even when the amount stays the same.
  static bool SetAmount(const std::string& id, int64_t amount) { return Record()->ForceSetItemAmount(id, amount); }
  // A bag that holds no more entries than it has now.
  static void Fill() { Record()->Capacity = static_cast<int>(Record()->Items.size()); }

 private:
  static Shared<InBagItemUserData> Record() { return GameDataMgr::_InBagItemUserData(); }
};
