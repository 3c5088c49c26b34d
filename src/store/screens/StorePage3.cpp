/*
 * Shows the gifts for ads watched today as a ladder and lets the player claim those reached.
 * StorePage3 builds the items on its first opening and refreshes them on later ones. Between
 * openings, enabled items listen for OnLookAdNoArgs and update themselves. Claims are kept in the
 * store's user data, and an item works out its state again from that record and the ad count.
 */
#include "store/screens/StorePage3.h"

#include "core/Constant.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/player/TempUserData.h"
#include "data/shop/ShopAdsAwardCfgs.h"
#include "data/shop/StoreUserData.h"
#include "engine/animation/Animator.h"
#include "platform/analytics/MStatistics.h"
#include "store/model/StoreEvents.h"
#include "store/screens/Pop_Store.h"
#include "ui/Widgets.h"
#include "ui/widgets/DisplayObjectGroup.h"
#include "ui/widgets/Goods_Item.h"
#include "ui/widgets/GrayCT.h"

REGISTER(StoreAdsAwardItem)
REGISTER(StorePage3)

namespace {

constexpr char kLockedOutline[] = "#7C7C7C", kReachedOutline[] = "#0D8787";

int64_t AdsWatchedToday() { return GameDataMgr::_TempUserData()->GetLong(Constant::tempKey_AdsDailyCountKey()); }
GoodsItem GoodsOf(const ShopAdsAwardCfgsItem& gift) { return {gift.GoodsID, gift.Value}; }

}  // namespace

// For a gift that needs 3 ads, a count of 2 gives NotGet and a grey item. A count of 3 gives Get,
// and AlreadyGet once claimed. Only the Get state sets canGet, which Btn_Click relies on.
void StoreAdsAwardItem::SetData(int index, const Shared<ShopAdsAwardCfgsItem>& gift, int64_t adCount) {
  m_Index = index;
  m_cfgItem = gift;
  const bool isReached = adCount >= gift->NeedAdCount;
  canGet = isReached && !GameDataMgr::_StoreUserData()->IsAdsAwardGet(gift->ID);

  m_IndexText->SetText(std::to_string(gift->NeedAdCount));
  m_IndexText->outlineColor = _ToColor(isReached ? kReachedOutline : kLockedOutline);
  m_Name->SetText(_ToLanguage(gift->NameID));
  m_Goods->Init(GoodsOf(*gift));
  m_Gray->SetSelfAndChildrenGray(!isReached);
  m_displayGroup->Display(canGet ? "Get" : isReached ? "AlreadyGet" : "NotGet");
  m_Anim->Play(canGet ? "AdsTag_DialogL_Animation" : "AdsTag_DialogL_Animation_Idle");
}

void StoreAdsAwardItem::UpdateAdsAdd() { SetData(m_Index, m_cfgItem, AdsWatchedToday()); }

void StoreAdsAwardItem::Btn_Click() {
  if (!canGet) return;
  // The claim is recorded before the goods are handed over. UpdateAdsAdd then reads that record
  // and clears canGet, so another tap gives nothing.
  GameDataMgr::_StoreUserData()->SetAdsAwardGet(m_cfgItem->ID);
  Pop_Store::HandOver({GoodsOf(*m_cfgItem)}, m_Goods->node(), true);
  UpdateAdsAdd();
  MEventCentre::Broadcast(MEventType::OnStoreGetAdAwardArgs, OnCommonStringArgs{m_cfgItem->ID});
  // The index counts from 0, while the statistics get the step counted from 1.
  MStatistics::OnStore_Gift(m_Index + 1);
}

void StoreAdsAwardItem::OnEnabled() {
  SetOnClick(m_Button, Bind(this, &StoreAdsAwardItem::Btn_Click));
  // Paired with OnDisabled, so a hidden item doesn't react to ads. It catches up through
  // UpdateAdsAdd when the page opens.
  MEventCentre::AddListener(this, MEventType::OnLookAdNoArgs, Bind(this, &StoreAdsAwardItem::UpdateAdsAdd));
}

void StoreAdsAwardItem::OnDisabled() { MEventCentre::RemoveListener(this); }

void StorePage3::Open() {
  Base::Open();
  const int64_t adCount = AdsWatchedToday();
  m_NowAdCountText->SetText(std::to_string(adCount));
  // The first opening builds with the count just read. Building again would add a second set of
  // items to the list.
  if (!std::exchange(isInit, true)) return BuildLadder(adCount);
  for (const auto& item : itemList) item->UpdateAdsAdd();
}

void StorePage3::BuildLadder(int64_t adCount) {
  for (const auto& gift : GameDataMgr::ShopAdsAwardCfgs()->datas) {
    const int index = static_cast<int>(itemList.size());
    // A stretch of road belongs to the item before it and lights up when the next gift is reached.
    // With gifts at 1, 3 and 5 ads and 3 watched, the first stretch is lit and the second is not.
    // The first gift has no item before it.
    if (index > 0 && adCount >= gift->NeedAdCount) itemList.back()->m_RoadBuleObj->SetActive(true);
    // Even indexes use the left pattern and odd ones the right, so the ladder zigzags.
    itemList.push_back(Instantiate(index % 2 == 0 ? m_LeftPattern : m_RightPattern, m_Content));
    itemList.back()->SetActive(true);
    itemList.back()->SetData(index, gift, adCount);
  }
  // No gift follows the last one, so its road is hidden. An empty ladder has no item to change.
  if (!itemList.empty()) itemList.back()->m_RoadGrayObj->SetActive(false);
}
