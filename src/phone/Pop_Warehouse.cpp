/*
 * Lists the visible goods of the bag as slots cloned from one template. RefreshUI rebuilds the
 * whole list, while a bag event leads through OnBagChanged to RefreshTargetGoodsUI, which touches
 * one slot. Both work on m_GoodsTempleteL and show the empty notice exactly when it has no slots.
 */
#include "phone/Pop_Warehouse.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "engine/ui/ScrollView.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/UIButton.h"

REGISTER(Pop_Warehouse)

Ref<Pop_Warehouse> Pop_Warehouse::Open() { return PopMgr::Instance()->Open<Pop_Warehouse>(); }

bool Pop_Warehouse::CheckGoodsCanShow(const std::string& goodsId) {
  // An id without a config row counts as hidden, as does a row whose IsShowUI is anything but 1.
  const auto row = GameDataMgr::InBagItemCfgs()->GetConfig(goodsId);
  return row && row->IsShowUI == 1;
}

void Pop_Warehouse::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_Warehouse::Close));
  MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChangedArgs, Bind(this, &Pop_Warehouse::OnBagChanged));
}

void Pop_Warehouse::RefreshUI(const OpenData&) {
  // The old slots go first, since AddGoodsToShow appends without looking for a slot of the same
  // goods.
  DestroyClear(m_GoodsTempleteL);
  for (const auto& entry : GameDataMgr::_InBagItemUserData()->GetList()) AddGoodsToShow(*entry);
  m_Tran_Empty->SetActive(m_GoodsTempleteL.empty());
}

bool Pop_Warehouse::AddGoodsToShow(const InBagItemUserDataArgs& entry) {
  if (entry.amount() < 1 || !CheckGoodsCanShow(entry.id())) return false;
  const auto slot = m_GoodsTempleteL.emplace_back(Instantiate(m_Goods_Templete, m_Scrr_Items->ContentNode()));
  slot->SetActive(true);
  slot->Init(GoodsItem(entry.id(), entry.amount())).RefreshUI();
  return true;
}

void Pop_Warehouse::RefreshTargetGoodsUI(const std::string& goodsId) {
  const auto entry = GameDataMgr::_InBagItemUserData()->GetDataById(goodsId);
  const Ref<GoodsTemplete> slot = FindTargetIdGoods(goodsId);
  // With no slot yet, AddGoodsToShow applies its own checks, so goods at amount 0 stay unlisted. A
  // count going from 3 to 2 redraws the slot, and one going to 0 removes it.
  if (!slot) {
    AddGoodsToShow(*entry);
  } else if (entry->amount() > 0) {
    slot->Init(GoodsItem(goodsId, entry->amount())).RefreshUI();
  } else {
    Destroy(slot->node());
    // Leaving the entry would let FindTargetIdGoods return the destroyed slot and keep the empty
    // notice hidden.
    std::erase(m_GoodsTempleteL, slot);
  }
  m_Tran_Empty->SetActive(m_GoodsTempleteL.empty());
}

Ref<GoodsTemplete> Pop_Warehouse::FindTargetIdGoods(const std::string& goodsId) const {
  const auto found = std::ranges::find_if(m_GoodsTempleteL, [&](const auto& slot) { return slot->cfg->ID == goodsId; });
  return found == m_GoodsTempleteL.end() ? nullptr : *found;
}

void Pop_Warehouse::OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
  if (CheckGoodsCanShow(change.id)) RefreshTargetGoodsUI(change.id);
}
