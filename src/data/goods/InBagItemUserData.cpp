/*
 * Keeps the player's goods as entries by id and guards the changes to their amounts. Reading an id
 * through GetDataById creates a missing entry with its default amount if the goods table knows it.
 * AddItem, the single-goods ReleaseItem, ForceSetItemAmount and bound Bag handles end in
 * ChangeEntry, which computes the result, checks it against 0 and the storage limit, stores, saves
 * and broadcasts. The CheckConsum overloads make the same range check without changing an amount,
 * and paying for a list goes through Purse.
 */
#include "data/goods/InBagItemUserData.h"

#include <charconv>

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/goods/Purse.h"
#include "data/player/LifetimeCounts.h"

REGISTER_RECORD(InBagItemUserData, 30)

namespace {

int64_t LimitOf(const std::string& id) { return GameDataMgr::InBagItemCfgs()->GetTotalMaxAmount(id); }

// An empty type is Nil without a log; an unknown one is logged and becomes Nil too.
EInBagItemType KindOf(const InBagItemCfgsItem& row) {
  if (row.ItemType.empty()) return EInBagItemType::Nil;
  const auto kind = ParseEnum<EInBagItemType>(row.ItemType);
  if (!kind) Log::e("InBagItemCfgs", fmt::format("{} has the unknown ItemType \"{}\"", row.ID, row.ItemType));
  return kind.value_or(EInBagItemType::Nil);
}

}  // namespace

// The amount is stored as text. An absent or negative one reads as 0.
int64_t InBagItemUserDataArgs::amount() const { return Amount ? std::max<int64_t>(0, ToLong(*Amount)) : 0; }

bool InBagItemUserDataArgs::SetValue(int64_t value) {
  const int64_t before = amount();
  if (value == before) return true;
  // Only gains count towards the lifetime total: going from 100 to 150 adds 50, and going back to
  // 120 adds nothing.
  if (ID == GoodsID::ID_Money && value > before) LifetimeCounts::totalEarnMoney.Add(value - before);
  Amount = std::to_string(value);
  return true;
}

// Brings a saved amount that is too big for int64_t down to `most`. Text such as "1e30" is
// replaced, while negative amounts, normal integers and text that is not wholly a number stay
// untouched.
void InBagItemUserDataArgs::LimitHugeAmount(int64_t most) {
  if (!Amount || Amount->starts_with('-') || ParseInteger(*Amount)) return;
  double number = 0;
  const char* end = Amount->data() + Amount->size();
  const auto [stop, error] = std::from_chars(Amount->data(), end, number);
  // 0x1p63 is the first value above the int64_t range. A number too large even for a double, such
  // as "1e400", is reported as out of range, yet `stop` still points past its digits, so the test
  // against `end` holds for it as well.
  if (stop != end || (error != std::errc::result_out_of_range && !(error == std::errc() && number >= 0x1p63))) return;
  Amount = std::to_string(most);
}

void InBagItemUserData::AfterLoaded() {
  for (const auto& [id, entry] : Items) {
    const auto row = GameDataMgr::InBagItemCfgs()->GetConfig(id);
    // Goods that have left the table have no storage limit to use, so the largest int64_t stands
    // in.
    if (entry) entry->LimitHugeAmount(row ? row->StorageLimit() : std::numeric_limits<int64_t>::max());
  }
}

// A read can therefore add an entry and save. The result is null when AddNewItem refuses, which
// happens for an id without a table row or when the bag is at Capacity.
InBagItemUserData::Entry InBagItemUserData::GetDataById(const std::string& id) {
  Entry entry = _TryGetValueSafely(Items, id);
  if (entry) return entry;
  const auto row = GameDataMgr::InBagItemCfgs()->GetConfig(id);
  if (!row) Log::e("未查询到id为:" + id + "的背包物品配置数据");
  AddNewItem(id, entry, row ? row->DefaultAmount : 0);
  return entry;
}

// Also true for an entry that this call has just created.
bool InBagItemUserData::Find(const std::string& id, Entry& entry) {
  entry = GetDataById(id);
  return entry != nullptr;
}

int64_t InBagItemUserData::GetAmountById(const std::string& id) {
  const Entry entry = GetDataById(id);
  return entry ? entry->amount() : 0;
}

std::vector<InBagItemUserData::Entry> InBagItemUserData::GetList() const { return _ToList(Items); }

// On each refusal `entry` is null, even if the id is already in the bag. Success saves but
// broadcasts no count change.
bool InBagItemUserData::AddNewItem(const std::string& id, Entry& entry, int64_t amount) {
  entry = nullptr;
  if (std::ssize(Items) >= Capacity) {
    Log::e("背包空间已达到上限:添加id为:" + id + "的新物品失败");
    return false;
  }
  if (Items.contains(id)) {
    Log::e("背包中已经含有id为:" + id + "的物品 新物品添加失败");
    return false;
  }
  const auto row = GameDataMgr::InBagItemCfgs()->GetDataById(id);
  if (!row) {
    Log::e("未查询到背包物品id为:" + id + "的配置数据 添加新的物品失败");
    return false;
  }
  // Comes after the row check because Items[id] creates the slot, and a refused id must leave none
  // behind.
  entry = Items[id] = MakeShared<InBagItemUserDataArgs>(id);
  entry->SetValue(amount);
  entry->SetInBagItemType(KindOf(*row));
  SaveData();
  return true;
}

InBagItemUserData::Entry InBagItemUserData::RequireEntry(const std::string& id) {
  Entry entry = GetDataById(id);
  if (!entry) Log::e("背包中没有id为:" + id + "的物品");
  return entry;
}

// With 30 in the bag and 50 asked, `left` is -20 and the shortfall 20. Without an entry the whole
// amount is short.
bool InBagItemUserData::CheckConsum(const std::string& id, int64_t amount, int64_t& shortfall) {
  const Entry entry = RequireEntry(id);
  shortfall = entry ? 0 : amount;
  if (!entry) return false;
  const int64_t left = MathTools::Calculate(entry->amount(), amount, MathOperator::Release);
  if (left < 0) shortfall = -left;
  // The upper bound matches the one in ChangeEntry, so an amount that would still exceed the limit
  // after paying is refused here too, with a shortfall of 0.
  return left >= 0 && left <= LimitOf(id);
}

bool InBagItemUserData::CheckConsum(const IGoods& goods, int64_t& shortfall) {
  return CheckConsum(goods.GetGoodsID(), ToLong(goods.GetGoodsCount()), shortfall);
}

bool InBagItemUserData::CheckConsum(const std::vector<GoodsItem>& goods) {
  std::string shortId;
  int64_t shortfall = 0;
  return CheckConsum(goods, shortId, shortfall);
}

// Sums lines of the same goods as it goes, so they cannot each pass on the same stock: with 50 in
// the bag, two lines of 30 pass at 30 and fail at 60 with a shortfall of 10. It stops at the first
// goods that fail and reports only those.
bool InBagItemUserData::CheckConsum(const std::vector<GoodsItem>& goods, std::string& shortId, int64_t& shortfall) {
  shortId.clear();
  shortfall = 0;
  std::map<std::string, int64_t> totals;
  for (const GoodsItem& line : goods) {
    int64_t& total = totals[line.GoodsID];
    const int64_t count = line.Count();
    const bool overflows = MathTools::CheckResultWillOverflow(total, count, MathOperator::Add);
    // A sum beyond int64_t is held at the largest value, so it stays a huge demand and does not
    // wrap round to a small or negative one.
    total = overflows ? std::numeric_limits<int64_t>::max() : MathTools::Calculate(total, count, MathOperator::Add);
    if (CheckConsum(line.GoodsID, total, shortfall)) continue;
    shortId = line.GoodsID;
    return false;
  }
  return true;
}

// A target of 200 with ratio 0.5 is reached from 100 on. A ratio of 0 is never reached, whatever
// the amount.
bool InBagItemUserData::CheckAmountIsReach(const std::string& id, int64_t target, float ratio) {
  return ratio != 0 && static_cast<float>(target) * ratio <= static_cast<float>(GetAmountById(id));
}

std::string InBagItemUserData::GetGoodsNotEnoughTip(const std::string& id, int64_t shortfall) const {
  const auto row = GameDataMgr::InBagItemCfgs()->GetConfig(id);
  if (!row) return "";
  return MString::Format(_ToLanguage("Common_1008_F3"), _ToLanguage(row->NameID), row->IconResName, shortfall);
}

bool InBagItemUserData::AddItem(const std::string& id, int64_t amount) { return Change(id, amount, MathOperator::Add); }

bool InBagItemUserData::ReleaseItem(const std::string& id, int64_t amount) {
  return Change(id, amount, MathOperator::Release);
}

bool InBagItemUserData::ReleaseItem(const std::vector<GoodsItem>& goods, std::string& shortId, int64_t& shortfall) {
  const PayResult paid = Purse::Pay(goods);
  shortId = paid.shortId;
  shortfall = paid.shortfall;
  return paid.paid;
}

// Unchanged::Nothing makes a change by 0 succeed without a save or a broadcast.
bool InBagItemUserData::Change(const std::string& id, int64_t amount, MathOperator operation) {
  const Entry entry = RequireEntry(id);
  return entry && ChangeEntry(entry, amount, operation, Unchanged::Nothing);
}

// A result out of range is refused whole and not cut to fit: with a limit of 100, adding 20 to 90
// leaves 90 and returns false. `unchanged` decides what happens when the result equals the present
// amount: nothing, a save, or a save and a broadcast.
bool InBagItemUserData::ChangeEntry(const Entry& entry, int64_t value, MathOperator operation, Unchanged unchanged) {
  const std::string& id = entry->id();
  const int64_t before = entry->amount();
  const int64_t after = MathTools::Calculate(before, value, operation);
  if (after < 0 || after > LimitOf(id)) {
    Log::w(MString::Format(kOutOfRangeLog, id, before, after, LimitOf(id)));
    return false;
  }
  if (after == before && unchanged == Unchanged::Nothing) return true;
  // Stored before the broadcast, so listeners that read the bag already see the new amount.
  entry->SetValue(after);
  // Marked first: a listener that throws must not cost the change its save.
  SaveData();
  if (after != before || unchanged == Unchanged::SaveAndAnnounce) {
    MEventCentre::Broadcast(MEventType::OnBagGoodsItemCountChangedArgs,
                            OnBagGoodsItemCountChangedArgs{id, before, after});
  }
  return true;
}

bool InBagItemUserData::ForceSetItemAmount(const std::string& id, int64_t amount) {
  const Entry entry = RequireEntry(id);
  if (!entry) return false;
  if (amount < 0 || amount > LimitOf(id)) {
    Log::e(amount < 0 ? "物品数量不能低于0" : "物品数量不能高于存储上限");
    return false;
  }
  // Setting the present amount again still saves and broadcasts, so listeners hear of it with
  // equal before and after values.
  return ChangeEntry(entry, amount, MathOperator::SetValue, Unchanged::SaveAndAnnounce);
}
