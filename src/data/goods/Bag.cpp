/*
 * Gives handles that pair a goods table row with the player's stored entry. The entry is shared
 * with InBagItemUserData, so handles made on the same goods in one run read the same amount,
 * including changes made elsewhere. The constructor binds row and entry; changes to a bound entry
 * go back through the record, which checks the limits, saves and announces. The named functions
 * such as Money reuse one cached handle per goods, while GetGoods makes a new one each time.
 */
#include "data/goods/Bag.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/goods/InBagItemUserData.h"

namespace {

std::map<std::string, Shared<BagItemOperation>> g_Handles;

Shared<BagItemOperation> Cached(const std::string& goodsId) {
  return _TryGetOrNewDicValue(g_Handles, goodsId, [&] { return Bag::GetGoods(goodsId); });
}

}  // namespace

BagItemOperation::BagItemOperation(std::string goodsId) : m_GoodsID(std::move(goodsId)) { LoadDataRequire(); }

// Find already creates a missing entry with its default amount, so merely making a handle can add
// to the saved bag. Goods without a table row leave item null, and Count then gives 0.
void BagItemOperation::LoadDataRequire() {
  const auto bag = GameDataMgr::_InBagItemUserData();
  m_GoodsConfig = GameDataMgr::InBagItemCfgs()->GetConfig(m_GoodsID);
  Shared<InBagItemUserDataArgs> entry;
  const bool found = bag->Find(m_GoodsID, entry);
  if (!m_GoodsConfig) return;
  if (!found) bag->AddNewItem(m_GoodsID, entry, m_GoodsConfig->DefaultAmount);
  item = entry;
}

std::string BagItemOperation::ItemName() const { return m_GoodsConfig ? _ToLanguage(m_GoodsConfig->NameID) : ""; }

std::string BagItemOperation::IconRes() const { return m_GoodsConfig ? m_GoodsConfig->IconResName : ""; }

int64_t BagItemOperation::Count() const { return item ? item->amount() : 0; }

int64_t BagItemOperation::MaxCount() const { return m_GoodsConfig ? m_GoodsConfig->RefillLimit() : 0; }

int64_t BagItemOperation::TotalStoreCount() const { return m_GoodsConfig ? m_GoodsConfig->StorageLimit() : 0; }

bool BagItemOperation::Set(int64_t value, MathOperator operation) {
  const auto bag = GameDataMgr::_InBagItemUserData();
  if (!item) {
    Log::w("未发现 " + m_GoodsID + " 的本地数据,创建新数据");
    Shared<InBagItemUserDataArgs> unbound;
    bag->AddNewItem(m_GoodsID, unbound, value);
    return false;
  }
  // Setting the amount it already has still saves, but announces nothing.
  return bag->ChangeEntry(item, value, operation, InBagItemUserData::Unchanged::Save);
}

bool BagItemOperation::Add(int64_t count) { return Set(count, MathOperator::Add); }

bool BagItemOperation::Release(int64_t count) { return Set(count, MathOperator::Release); }

bool BagItemOperation::SetDefault() {
  return m_GoodsConfig && Set(m_GoodsConfig->DefaultAmount, MathOperator::SetValue);
}

Shared<BagItemOperation> Bag::GetGoods(const std::string& goodsId) { return MakeShared<BagItemOperation>(goodsId); }

Shared<BagItemOperation> Bag::Money() { return Cached(GoodsID::ID_Money); }
Shared<BagItemOperation> Bag::Diamond() { return Cached(GoodsID::ID_Diamond); }
Shared<BagItemOperation> Bag::TGFlag() { return Cached(GoodsID::ID_GuideFlag); }
Shared<BagItemOperation> Bag::Ticket() { return Cached(GoodsID::ID_Ticket); }
Shared<BagItemOperation> Bag::TGExpBook() { return Cached(GoodsID::ID_TGEXP); }
Shared<BagItemOperation> Bag::Contract() { return Cached(GoodsID::ID_Contract); }
Shared<BagItemOperation> Bag::ExplorePower() { return Cached(GoodsID::ID_ExplorePower); }

// The next call to Money and its like binds to the record present by then. Handles that callers
// still hold keep their old entry.
void Bag::Clear() { g_Handles.clear(); }
