/*
 * Shows the outcome of the current bus trip and pays it out. OnOpen reads the trip from the user
 * data and merges its contracts and goods into one list, from which RefreshUI picks the layout and
 * builds the cells. The buttons all end in Collect, the doubled one by way of an ad. Collect waits
 * for the opening animation and runs once per opening, guarded by m_StartAnimIsEnd and
 * m_Collecting.
 */
#include "minigames/bustour/screens/Pop_BusTGroupResult.h"

#include "core/ExtendMethods.h"
#include "data//goods/Bag.h"
#include "data/goods/AwardTip.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/screens/BusTourCells.h"
#include "store/model/AdsPlayMgr.h"
#include "ui/Widgets.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/UITransitions.h"

REGISTER(Pop_BusTGroupResult)

Ref<Pop_BusTGroupResult> Pop_BusTGroupResult::Open() { return PopMgr::Instance()->Open<Pop_BusTGroupResult>({}); }

void Pop_BusTGroupResult::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Continue, Bind(this, [this] { Collect(false, false); }), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Get, Bind(this, [this] { Collect(false, true); }), "SoundEffect_Click");
  SetOnClick(m_UIBtn_DoubleGet,
             Bind(this,
                  [this] {
                    // Checked before the ad starts, so no ad plays for a payout that Collect would
                    // refuse. Collect checks again, since another button may have been pressed by
                    // the time the ad ends.
                    if (!m_StartAnimIsEnd || m_Collecting) return;
                    AdsPlayMgr::Reward()->Play(Keep(this, [this] { Collect(true, true); }),
                                               EADReson::双倍领取旅行团奖励);
                  }),
             "SoundEffect_Click");
}

void Pop_BusTGroupResult::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_StartAnimIsEnd = false;
  m_Collecting = false;
  m_CurInBusTourGroupData = GameDataMgr::_BusTourGroupUserData()->curInBusTourGroupData();
  m_AreadyGetGoodL.clear();
  // With no current trip the list stays empty, so the no-award layout shows and the score reads 0.
  if (!m_CurInBusTourGroupData) return;
  OrderedMap<std::string, int64_t> shown;
  if (const int64_t contracts = m_CurInBusTourGroupData->GetContractCount(); contracts >= 1) {
    shown[GoodsID::ID_Contract] = contracts;
  }
  // Adding, not assigning, keeps one cell per goods: 2 contracts from the count and 3 in the bag
  // show as 5.
  for (const auto& [goodsId, amount] : m_CurInBusTourGroupData->awardBagDic()) shown[goodsId] += amount;
  for (const auto& [goodsId, amount] : shown) m_AreadyGetGoodL.emplace_back(goodsId, amount);
}

void Pop_BusTGroupResult::RefreshUI(const OpenData&) {
  RefreshResultUI();
  RefreshGoodsItemUI();
}

void Pop_BusTGroupResult::RefreshResultUI() {
  const bool hasAwards = !m_AreadyGetGoodL.empty();
  m_Tran_Award->SetActive(hasAwards);
  m_Tran_NoAward->SetActive(!hasAwards);
  const auto rate = Bag::GetGoods(GoodsID::ID_BusTGroupGoodRate);
  m_KVImg_Score->SetSprite(LoadSprite("ui", rate->IconRes()));
  const int64_t goodRate = m_CurInBusTourGroupData ? m_CurInBusTourGroupData->goodRate() : 0;
  m_KVTxt_Score->SetText(std::to_string(goodRate));
  const auto store =
      m_CurInBusTourGroupData
          ? GameDataMgr::_BusTourGroupUserData()->GetBusTourGroupTAStoreData(m_CurInBusTourGroupData->taStoreCfgID())
          : nullptr;
  // Strictly lower, so equalling the old best is not a new best.
  m_Tran_NewBest->SetActive(store && store->bestScore() < goodRate);
}

void Pop_BusTGroupResult::RefreshGoodsItemUI() {
  const bool hasGoods = !m_AreadyGetGoodL.empty();
  m_Tran_Goods->SetActive(hasGoods);
  m_Tran_Continue->SetActive(!hasGoods);
  m_UIBtn_Continue->SetActive(!hasGoods);
  m_UIBtn_Get->SetActive(hasGoods);
  m_UIBtn_DoubleGet->SetActive(hasGoods);
  // A second refresh would otherwise add its cells after the old ones.
  for (const auto& cell : m_GoodsCellL) {
    if (cell) Destroy(cell->node());
  }
  m_GoodsCellL.clear();
  m_GoodsPre->SetActive(false);
  for (const GoodsItem& goods : m_AreadyGetGoodL) {
    const Ref<Sol_BusTourGroupGoods> cell = Instantiate(m_GoodsPre, m_Tran_GoodsContent);
    cell->SetActive(true);
    cell->SetGoods(goods);
    cell->RefreshUI();
    m_GoodsCellL.push_back(cell);
  }
}

void Pop_BusTGroupResult::Collect(bool doubled, bool showAwards) {
  if (!m_StartAnimIsEnd || m_Collecting) return;
  m_Collecting = true;
  UITransitions::Instance()->Play(Keep(this, [this, doubled, showAwards] {
    // The payout waits for the transition's callback. The tip comes last, after this screen has
    // closed, and lists what CollectTrip returned, not the list drawn here.
    const BusTripCollection collected = GameDataMgr::_BusTourGroupUserData()->CollectTrip(doubled);
    Close();
    UITransitions::Instance()->Hide();
    if (showAwards && !collected.awards.empty()) ShowAwardTip(collected.awards);
  }));
}

void Pop_BusTGroupResult::OnClosed() {
  Base::OnClosed();
  BaseSceneNode::FocusView(EGameView::View_Main);
}
