#pragma once

#include "data/BaseUserData.h"
#include "data/DataEvents.h"
#include "data/goods/GoodsItem.h"
#include "data/goods/InBagItemCfgs.h"

enum class MathOperator : int;

// How much of one goods the player holds. Only the bag changes it.
class InBagItemUserDataArgs {
 public:
  InBagItemUserDataArgs() = default;
  explicit InBagItemUserDataArgs(std::string goodsId) : ID(std::move(goodsId)) {}

  const std::string& id() const { return ID; }
  int64_t amount() const;
  EInBagItemType bagItemType() const { return BagItemType; }

 private:
  friend class InBagItemUserData;

  // Tests no limit and tells nobody; a gain of money counts as earned.
  bool SetValue(int64_t value);
  // A saved amount beyond any count, as 400 nines or "1e400", becomes `most`.
  void LimitHugeAmount(int64_t most);
  void SetInBagItemType(EInBagItemType type) { BagItemType = type; }

  std::string ID;
  std::optional<std::string> Amount;
  EInBagItemType BagItemType = EInBagItemType::Nil;
  FIELDS(ID, Amount, BagItemType)
};

// The saved bag. Looking a goods up creates its entry with the goods' starting amount. A change that would go below 0
// or above the storage limit is refused whole; an accepted one raises OnBagGoodsItemCountChangedArgs.
//
// Everything that changes an amount is private: game code pays and grants through Purse, and a new caller that tries
// the bag directly does not compile. Besides Purse, only the handles, the developer panel (DevBag) and the set-up code
// of the tests and the driver (BagSetUp, which the game cannot include) hold the key.
class InBagItemUserData : public BaseUserData {
 public:
  using Entry = Shared<InBagItemUserDataArgs>;
  static constexpr char kOutOfRangeLog[] = "ID{0} prev={1} new={2} 无法添加 因为 数量小于0，或者超过 maxcount={3}";

  void OnLoadFailAndNew() override { SaveData(); }
  // The room for entries is at least that of a new bag.
  void ClampLoaded() override { KeepWithin(Capacity, kCapacity, std::numeric_limits<int>::max(), "Capacity"); }
  // Amounts beyond any count become what the goods can hold at most.
  void AfterLoaded() override;

  // Empty, with an error, for unknown goods or when the bag is full.
  Entry GetDataById(const std::string& id);
  bool Find(const std::string& id, Entry& entry);
  int64_t GetAmountById(const std::string& id);
  std::vector<Entry> GetList() const;
  static constexpr int kCapacity = 100;  // The fewest entries a bag holds.
  int capacity() const { return Capacity; }

  // Whether the bag holds enough. Lines of one goods in a list add up; the first goods that is short is reported.
  bool CheckConsum(const std::string& id, int64_t amount, int64_t& shortfall);
  bool CheckConsum(const IGoods& goods, int64_t& shortfall);
  bool CheckConsum(const std::vector<GoodsItem>& goods);
  bool CheckConsum(const std::vector<GoodsItem>& goods, std::string& shortId, int64_t& shortfall);
  bool CheckAmountIsReach(const std::string& id, int64_t target, float ratio);
  std::string GetGoodsNotEnoughTip(const std::string& id, int64_t shortfall) const;

  // What a change that leaves the amount as it was still does.
  enum class Unchanged { Nothing, Save, SaveAndAnnounce };

 private:
  friend class BagItemOperation;
  friend struct PurseTill;
  friend struct DevBag;
  friend struct BagSetUp;

  bool AddNewItem(const std::string& id, Entry& entry, int64_t amount);
  // The sign of the amount is ignored. Game code pays and grants through Purse, which checks first.
  bool AddItem(const std::string& id, int64_t amount);
  bool ReleaseItem(const std::string& id, int64_t amount);
  // Purse::Pay of a list, for callers that want the short goods and the shortfall by themselves.
  bool ReleaseItem(const std::vector<GoodsItem>& goods, std::string& shortId, int64_t& shortfall);
  // Raises the event even when the amount stays the same.
  bool ForceSetItemAmount(const std::string& id, int64_t amount);
  // The one place where an amount changes and the change is announced. The sign of the value is ignored.
  bool ChangeEntry(const Entry& entry, int64_t value, MathOperator operation, Unchanged unchanged);

  Entry RequireEntry(const std::string& id);
  bool Change(const std::string& id, int64_t amount, MathOperator operation);

  int Capacity = kCapacity;  // The most entries.
  OrderedMap<std::string, Entry> Items;
  DERIVED_FIELDS(BaseUserData, Capacity, Items)
};

DECLARE_RECORD(InBagItemUserData)
