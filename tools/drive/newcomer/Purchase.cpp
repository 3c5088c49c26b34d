/*
 * Walks the config tables of the hall, the street and the staff, matches each row with the
 * player's record and turns its next level into a purchase. A row without a record counts as level
 * 0, so level 1 is what it offers. The price is not compared with the bag here; it only sets the
 * order.
 */
#include "drive/newcomer/Purchase.h"

#include "data/GameDataMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallSysIDs.h"
#include "hall/model/ViewEquipUserData.h"

namespace {

void AddIfUnlocked(std::vector<Purchase>& purchases, Purchase purchase, const std::optional<LevelOffer>& offer) {
  if (!offer || !offer->IsUnlocked()) return;
  purchase.offer = *offer;
  purchases.push_back(std::move(purchase));
}

// The records are searched rather than asked, because asking creates an entry.
void AddFacilities(std::vector<Purchase>& purchases, EViewEquipType view, Purchase::Shelf shelf) {
  const auto& owned = GameDataMgr::_ViewEquipUserData()->equipDataL();
  int cards = 0;
  for (const auto& row : GameDataMgr::ViewEquipCfgs()->GetEquipByView(view)) {
    if (!row->IsShowEquip) continue;
    // Counted before the skips below, so a card keeps its place when an earlier one is maxed: of
    // rows shown, hidden, shown, the third is card 1.
    const int card = cards++;
    const auto entry = std::ranges::find(owned, row->ID, &ViewEquipUserDataArgs::id);
    const int64_t level = entry == owned.end() ? 0 : (*entry)->lv();
    // At level 0 the entry may be the end iterator, so the level test has to come before the
    // dereference.
    if (level == row->GetMaxLv() || (level > 0 && (*entry)->isInDeliver())) continue;
    AddIfUnlocked(purchases, {row->ID, shelf, card}, LevelOffer::Of(row->GetTargetLvCfg(level + 1)));
  }
}

void AddStaff(std::vector<Purchase>& purchases) {
  const auto& hired = GameDataMgr::_AssistantUserData()->assistantDataD();
  int cards = 0;
  for (const auto& row : GameDataMgr::AssistantCfgs()->datas) {
    // Every row takes a card number here, as no row is hidden.
    const int card = cards++;
    const auto entry = hired.find(row->ID);
    const int64_t level = entry == hired.end() ? 0 : entry->second->lv;
    if (level == row->GetMaxLv() || (level > 0 && entry->second->SenioritySecondsLeft() > 0)) continue;
    AddIfUnlocked(purchases, {row->ID, Purchase::Staff, card}, LevelOffer::Of(row->GetTagrtLvCfg(level + 1)));
  }
}

}  // namespace

std::vector<Purchase> Purchase::OnOffer() {
  std::vector<Purchase> purchases;
  AddFacilities(purchases, EViewEquipType::TravelHall, Hall);
  AddFacilities(purchases, EViewEquipType::Outside, Street);
  if (SystemUnlockHelper::CheckIsUnlock(SysID::FBtn_Ass)) AddStaff(purchases);
  // Being stable, the sort leaves equal prices in the order added: hall, street, staff.
  std::ranges::stable_sort(purchases, {}, [](const Purchase& each) { return each.offer.price; });
  return purchases;
}
