/*
 * Shows the two lists of store offers and carries out their exchanges. StorePage1 takes the
 * entries from the user's record and Fill spreads them over the template's rows. Each row pairs an
 * entry, which holds the remaining count, with its offer from the settings. Priced, free and ad
 * exchanges all end in GetAward, which uses up a claim, hands over the goods and reports the
 * exchange.
 */
#include "store/screens/StorePage1.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/shop/ShopExcCfgs.h"
#include "data/shop/StoreUserData.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ActionCondDataHelper.h"
#include "store/model/AdsPlayMgr.h"
#include "store/model/PayHelper.h"
#include "store/model/StoreEvents.h"
#include "store/model/StoreRedDots.h"
#include "store/screens/Pop_Store.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/reddot/RedDot.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/widgets/Goods_Item.h"

REGISTER(StoreItem_exchange)
REGISTER(StorePage1)
REGISTER(StorePage2)

namespace {

using Entry = Shared<StoreUserDataExcArgs>;

Shared<ItemPoolItem> OfferOf(const Entry& entry) { return GameDataMgr::ShopExcCfgs()->GetItem(entry->FID, entry->ID); }
// An entry in the record can outlive its offer: the settings then have nothing under its ids.
bool IsWithdrawn(const Entry& entry) { return !OfferOf(entry); }
GoodsItem PriceOf(const ItemPoolItem& offer) { return {offer.UseGoodsID, offer.UsePrice}; }

// Rows without an entry stay hidden, and entries beyond the last row are not shown. With 6 rows
// and 4 entries, the last two rows are off.
void Fill(const std::vector<Ref<StoreItem_exchange>>& rows, const std::vector<Entry>& entries) {
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->SetActive(false);
    if (i < entries.size()) rows[i]->SetData(entries[i]);
  }
}

}  // namespace

void StoreItem_exchange::OnCreated() { SetOnClick(m_Button, Bind(this, &StoreItem_exchange::Btn_Click)); }

void StoreItem_exchange::SetData(const Entry& entry) {
  m_userDataExcArgs = entry;
  m_cfgItem = OfferOf(entry);
  // Without an offer the row hides and UpdateUI is skipped, since that method reads m_cfgItem
  // unchecked.
  SetActive(m_cfgItem != nullptr);
  m_RedDot->SetTag(entry->ID);
  if (m_cfgItem) UpdateUI();
}

void StoreItem_exchange::UpdateUI() {
  m_Name->SetText(m_cfgItem->GetGoodsItem().GetGoodsName());
  m_Goods->Init(m_cfgItem->GetGoodsItem());
  m_Price->SetText(PriceText());
  m_PricePlate->grey = m_userDataExcArgs->RemainingExcCount == 0;
  // Only offers without a price touch the red dot. It follows HasFreeClaim, so it goes out once
  // the free claim is used.
  if (m_cfgItem->UseGoodsID.empty()) {
    ReddotMgr::Instance()->MarkReddot(RedDotTypes::ShopFreeExc, HasFreeClaim(), m_cfgItem->ID);
  }
}

// The free claim is the one above DailyMax. With a DailyMax of 5, a count of 6 is free, 5 down to
// 1 cost an ad each, and 0 is sold out. It has meaning only for offers without a price.
bool StoreItem_exchange::HasFreeClaim() const { return m_userDataExcArgs->RemainingExcCount > m_cfgItem->DailyMax; }

// The cases must be tested in the same order as in Btn_Click, so that the label matches what a tap
// does. Sold out comes first, as it applies to priced offers too.
std::string StoreItem_exchange::PriceText() const {
  const int left = m_userDataExcArgs->RemainingExcCount;
  if (left == 0) return _ToLanguage("Pop_Store_1010");
  if (!m_cfgItem->UseGoodsID.empty()) {
    return _ToSpriteText(PriceOf(*m_cfgItem).GetIconResName()) + std::to_string(m_cfgItem->UsePrice);
  }
  if (HasFreeClaim()) return _ToLanguage("Pop_Store_1008");
  return _ToSpriteText("Ads_icon") + MString::Format(_ToLanguage("Pop_Store_1009_F2"), left, m_cfgItem->DailyMax);
}

void StoreItem_exchange::Btn_Click() {
  if (!m_cfgItem) return;
  if (m_userDataExcArgs->RemainingExcCount == 0) {
    UIMgr::ShowMessageCenter("Pop_Store_1010");
  } else if (!m_cfgItem->UseGoodsID.empty()) {
    Buy();
  } else if (HasFreeClaim()) {
    GetAward(*m_cfgItem, m_userDataExcArgs, this);
  } else {
    WatchAd();
  }
}

void StoreItem_exchange::Buy() {
  // If the purchase fails, nothing is handed over or counted.
  if (!PayHelper::Purchase(PriceOf(*m_cfgItem))) return;
  GetAward(*m_cfgItem, m_userDataExcArgs, this);
  ActionCondDataHelper::totalInGameStoreConsumeCount.Add(1);
  MEventCentre::Broadcast(MEventType::OnUseGoodStoreExc_NoArgs);
}

void StoreItem_exchange::WatchAd() {
  // The last ad has not been counted until its reward has come.
  if (AdsPlayMgr::Reward()->isInAd) return;
  // By the end of the ad the store may be closed, or stocked for another day, whose counts this must leave alone.
  const auto grant = [offer = m_cfgItem, entry = m_userDataExcArgs, row = Ref(this)] { GetAward(*offer, entry, row); };
  AdsPlayMgr::Reward()->Play(grant, EADReson::商店获得钻石);
}

// Static, with the offer and entry passed in, so that it can finish without a row. Then there is
// no source to fly from and nothing to redraw.
void StoreItem_exchange::GetAward(const ItemPoolItem& offer, const Entry& entry, const Ref<StoreItem_exchange>& row) {
  // The claim is used before the goods are given and before the row is drawn again, so the new
  // label shows the count after this exchange.
  entry->Remaining(1);
  Pop_Store::HandOver(offer.ExcGoods, row ? row->node() : nullptr, false);
  if (row) row->UpdateUI();
  MEventCentre::Broadcast(MEventType::OnStoreExcArgs, OnCommonStringArgs{offer.ID});
  MStatistics::OnStore_Buy(_ToLanguageChinese(offer.GetGoodsItem().GetConfig()->NameID));
}

void StorePage1::Open() {
  Base::Open();
  const auto record = GameDataMgr::_StoreUserData();
  const auto takeLists = [&](bool drawAgain) {
    m_DailyEntries = record->GetStoreExcData(ShopExcCfgs::kDailyList, drawAgain);
    m_TGEntries = record->GetStoreExcData(ShopExcCfgs::kTourGuideList);
  };
  takeLists(false);
  // One withdrawn offer in either list is enough to take both again, this time with the daily list
  // drawn anew. This happens once per opening; an offer still missing afterwards is hidden by its
  // row.
  if (std::ranges::any_of(m_DailyEntries, IsWithdrawn) || std::ranges::any_of(m_TGEntries, IsWithdrawn))
    takeLists(true);
  RefreshUI();
}

void StorePage1::RefreshUI() {
  Fill(dailyList, m_DailyEntries);
  Fill(tgList, m_TGEntries);
}
