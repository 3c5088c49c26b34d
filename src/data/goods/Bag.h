#pragma once

#include "data/goods/GoodsID.h"

class InBagItemUserDataArgs;
struct InBagItemCfgsItem;
enum class MathOperator : int;

// A handle on the amount of one goods. It belongs to the run in which it was made. It reads for everybody and changes
// the amount only for Purse and the few that InBagItemUserData names.
class BagItemOperation {
 public:
  explicit BagItemOperation(std::string goodsId);

  const std::string& GoodsId() const { return m_GoodsID; }
  const Shared<InBagItemCfgsItem>& GoodsConfig() const { return m_GoodsConfig; }
  // Empty or 0 for unknown goods.
  std::string ItemName() const;
  std::string IconRes() const;
  int64_t Count() const;
  int64_t MaxCount() const;
  int64_t TotalStoreCount() const;

 private:
  friend struct PurseTill;
  friend struct DevBag;
  friend struct BagSetUp;

  // The sign of the value is ignored. A result below 0 or above the storage limit is refused whole.
  bool Set(int64_t value, MathOperator operation);
  bool Add(int64_t count);
  bool Release(int64_t count);
  bool SetDefault();

  void LoadDataRequire();

  std::string m_GoodsID;
  Shared<InBagItemCfgsItem> m_GoodsConfig;
  Shared<InBagItemUserDataArgs> item;
};

// The way to read the player's goods: `Bag::Money()->Count()`. Game code pays and grants through Purse.
namespace Bag {
Shared<BagItemOperation> GetGoods(const std::string& goodsId);

Shared<BagItemOperation> Money();
Shared<BagItemOperation> Diamond();
Shared<BagItemOperation> TGFlag();
Shared<BagItemOperation> Ticket();
Shared<BagItemOperation> TGExpBook();
Shared<BagItemOperation> Contract();
Shared<BagItemOperation> ExplorePower();

// Forgets the handles above, which would outlive their record at a restart.
void Clear();
}  // namespace Bag
