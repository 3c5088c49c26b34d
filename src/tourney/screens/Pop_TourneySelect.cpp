/*
 * Lists the cups, signs the player up for one and picks the screen on which the tourney is
 * entered. The popup copies the cup configs on opening and gives each a cell, with the best
 * unlocked cup in the middle. A click on a cell's price passes through the unlock, money and "is
 * there a better cup" checks before SignUp pays, records the entry and moves on to the schedule. A
 * cell's price and unlock state are set by Init and used by both the display and the click.
 */
#include "tourney/screens/Pop_TourneySelect.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/GoodsItem.h"
#include "data/goods/Purse.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "hall/model/ViewEquipCfgs.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneyPrepare.h"
#include "tourney/screens/Pop_TourneySchedule.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/Pop_CommonTip.h"
#include "ui/widgets/CenterListItem.h"
#include "ui/widgets/ConditionTemplete.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/PriceBtnTpl.h"

REGISTER(Sol_TourneyAwardCell)
REGISTER(Sol_TourneyCell)
REGISTER(Pop_TourneySelect)

namespace {

constexpr float kCentreMoveTime = 0.5f;

// The unlocked cup of the highest order, the later one on a tie; none when none is unlocked.
Shared<TourneyCfgsItem> HighestUnlocked() {
  Shared<TourneyCfgsItem> best;
  for (const auto& cup : GameDataMgr::TourneyCfgs()->DesList()) {
    if (ConditionHelper::IsMeetConditions(cup->UnlockCond) && (!best || cup->Order >= best->Order)) best = cup;
  }
  return best;
}

}  // namespace

// --- Sol_TourneyAwardCell

void Sol_TourneyAwardCell::Init(std::string cfgId, ETourneyAwardType type, int64_t amount, bool isShowAmount) {
  // The parameter is moved from here, so the code below has to read the field cfgID.
  cfgID = std::move(cfgId);
  tourneyAwardType = type;
  m_Amount = amount;
  m_IsShowAmount = isShowAmount;
  const bool isGoods = type == ETourneyAwardType::Goods;
  m_GoodsTemplete->SetActive(isGoods);
  m_Tran_Equip->SetActive(!isGoods);
  if (isGoods) {
    // An amount of 0 is raised to 1 for the goods item. The cup cells pass 0 and hide the amount,
    // so that 1 is not shown there.
    m_GoodsTemplete->Init(GoodsItem(cfgID, std::max<int64_t>(amount, 1)))
        .SetShowModel(isShowAmount ? GoodsShowAmountModel::OnlyShowAmount : GoodsShowAmountModel::None)
        .RefreshUI();
  } else if (const auto level = GameDataMgr::ViewEquipCfgs()->GetHallEquipLvByLvID(cfgID)) {
    // For a prize that is not goods, cfgID is a facility level ID; an unknown one leaves the icon
    // as it was.
    m_KVImg_EquipIcon->SetSprite(LoadSprite("equip", level->ItemIcon));
  }
}

// --- Sol_TourneyCell

void Sol_TourneyCell::Init(const Shared<TourneyCfgsItem>& tourney) {
  // Init runs again on each refresh of the list, but exchange returns the old flag, so the click
  // is bound only the first time.
  if (!std::exchange(m_IsBound, true)) m_PriceBtn_Tpl->SetOnClick(Bind(this, &Sol_TourneyCell::OnPriceClick));
  tourneyCfg = tourney;
  m_Price = tourney ? tourney->Price : 0;
  m_IsUnlock = tourney && ConditionHelper::IsMeetConditions(tourney->UnlockCond);
  RefreshUI();
}

// The new price is both shown and charged, but only until the next Init, which takes the config's
// price again.
void Sol_TourneyCell::ChangePrice(int64_t price) {
  m_Price = price;
  RefreshUI();
}

void Sol_TourneyCell::RefreshUI() {
  if (!tourneyCfg) return;
  m_KVImg_Icon->SetSprite(LoadSprite("ui", tourneyCfg->IconRes));
  m_KVTxt_Name->SetText(_ToLanguage(tourneyCfg->NameID));
  const auto history = GameDataMgr::_TourneyUserData()->GetTourneyData(tourneyCfg->ID);
  // 0 stands for no result yet: no row is looked up and the rank falls back to the default text.
  const int64_t best = history ? history->bestRound() : 0;
  const auto bestRow = best != 0 ? tourneyCfg->GetTourneyRoundCfg(best) : nullptr;
  const auto final = tourneyCfg->GetFinalRoundCfg();
  const bool champion = bestRow && final && bestRow->ID == final->ID;
  m_KVTxt_Rank->SetText(_ToLanguage(bestRow ? bestRow->WinRankDesID : "Pop_TourneySelect_1001"));
  m_Tran_BestRank->SetActive(bestRow != nullptr);
  m_Tran_ChampionBg->SetActive(champion);
  m_Tran_NormalBg->SetActive(!champion);
  if (m_CupAnim) m_CupAnim->Play(champion ? "Pop_TourneySelectCup_Champion" : "Pop_TourneySelectCup_Normal", 0);

  size_t shown = 0;
  // Fills the next free prize cell, copying the template when the pool runs short. A pool entry
  // with both goods and a facility level takes two cells.
  const auto slot = [&](std::string id, ETourneyAwardType type) {
    if (shown >= m_AwardCells.size()) {
      m_AwardCells.push_back(Instantiate(m_Sol_AwardCell, m_Sol_AwardCell->node()->Parent()));
    }
    m_AwardCells[shown]->SetActive(true);
    m_AwardCells[shown]->Init(std::move(id), type, 0, false);
    ++shown;
  };
  // These names must match AwardPoolType in the config, or no prize is shown.
  const std::string pool = champion ? "AfterChampion" : "BeforeChampion";
  for (const auto& entry : tourneyCfg->TourneyAwardPools) {
    if (entry.AwardPoolType != pool) continue;
    if (!entry.GoodsID.empty()) slot(entry.GoodsID, ETourneyAwardType::Goods);
    if (!entry.UnlockEquipLvID.empty()) slot(entry.UnlockEquipLvID, ETourneyAwardType::Equip);
  }
  m_Sol_AwardCell->SetActive(false);
  for (size_t i = shown; i < m_AwardCells.size(); ++i) m_AwardCells[i]->SetActive(false);

  m_Conditions->Show(tourneyCfg->UnlockCond);
  m_Tran_Conditions->SetActive(!m_IsUnlock);
  m_PriceBtn_Tpl->Init("Pop_TourneySelect_1002", GoodsItem(GoodsID::ID_Money, m_Price)).RefreshUI();
  m_PriceBtn_Tpl->SetActive(m_IsUnlock);
  m_Tran_GreyMask->SetActive(!m_IsUnlock);
}

void Sol_TourneyCell::OnPriceClick() {
  if (!tourneyCfg) return Log::e("Sol_TourneyCell", "大奖赛配置数据为空");
  std::vector<Condition> notMet;
  if (!ConditionHelper::IsMeetCondition(tourneyCfg->UnlockCond, notMet)) {
    // Relies on a failed check having put at least one condition into notMet, since at(0) throws
    // on an empty list.
    return UIMgr::ShowMessageCenter(ConditionHelper::ConvertToString(notMet.at(0), ""), 1);
  }
  // Only a check: the payment waits for SignUp, so cancelling the dialog below costs nothing.
  const PayResult check = Purse::Check({GoodsItem(GoodsID::ID_Money, m_Price)});
  if (!check) return UIMgr::ShowMessageCenter(check.reason, 1);
  const auto& cups = GameDataMgr::TourneyCfgs()->DesList();
  // Only a higher order counts, not an equal one. With orders 1, 2 and 3 and the third locked, cup
  // 2 signs up at once while cup 1 asks first.
  const bool isHighest = std::ranges::none_of(cups, [this](const auto& cup) {
    return cup->Order > tourneyCfg->Order && ConditionHelper::IsMeetConditions(cup->UnlockCond);
  });
  if (isHighest) return SignUp();
  Pop_CommonTip::Open()
      ->SetTitle("Pop_TourneySelect_1005")
      .SetContent("Pop_TourneySelect_1006")
      .SetAgreenButtonTxt("Pop_TourneySelect_1007")
      .SetCancelButtonTxt("Pop_TourneySelect_1008")
      .SetAgreenAction(Bind(this,
                            [this](Ref<Pop_CommonTip> dialog) {
                              dialog->Close();
                              SignUp();
                            }))
      .SetCancelAction(&Pop_CommonTip::Dismiss)
      .RefreshUI();
}

void Sol_TourneyCell::SignUp() {
  // Checked before paying, so a cup that cannot be scheduled takes no money. The entry is recorded
  // only once the payment has gone through; a price of 0 skips the payment.
  if (!tourneyCfg->CheckCanSchedule()) return;
  if (m_Price > 0 && !Purse::Pay(GoodsID::ID_Money, m_Price)) return;
  GameDataMgr::_TourneyUserData()->ReportTourney(tourneyCfg->ID);
  if (const auto pop = PopMgr::Instance()->Find<Pop_TourneySelect>()) pop->Close();
  Pop_TourneySchedule::Open();
}

// --- Pop_TourneySelect

Ref<Pop_TourneySelect> Pop_TourneySelect::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_TourneySelect>(data);
}

void Pop_TourneySelect::OpenForPlayer() {
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  const auto next = run ? run->GetNextCompeteData() : nullptr;
  // A start time equal to the server time, or 0, no longer counts as waiting and leads to the
  // preparation.
  if (next && next->startTime() > TimeHelper::GetServerTime()) {
    Pop_TourneySchedule::Open();
  } else if (next) {
    Pop_TourneyPrepare::Open();
  } else {
    Open();
  }
}

void Pop_TourneySelect::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TourneySelect::Close), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Next, Bind(this, [this] { Move(1); }), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Last, Bind(this, [this] { Move(-1); }), "SoundEffect_Click");
}

void Pop_TourneySelect::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_Scrr_TourneyCells->SetEnabled(true);
  // The popup's own copy fixes the order, so that cells, centre index and Move all refer to the
  // same positions.
  m_AllTourney = GameDataMgr::TourneyCfgs()->GetListCopy();
}

void Pop_TourneySelect::RefreshUI(const OpenData&) {
  m_Sol_Cell->SetActive(false);
  int centre = 0;
  const auto best = HighestUnlocked();
  for (size_t i = 0; i < m_AllTourney.size(); ++i) {
    if (i >= m_CellL.size()) m_CellL.push_back(Instantiate(m_Sol_Cell, m_Sol_Cell->node()->Parent()));
    m_CellL[i]->SetActive(true);
    m_CellL[i]->Init(m_AllTourney[i]);
    // Compares handles, not IDs. If no cup is unlocked, the first one stays in the middle.
    if (m_AllTourney[i] == best) centre = static_cast<int>(i);
  }
  for (size_t i = m_AllTourney.size(); i < m_CellL.size(); ++i) m_CellL[i]->SetActive(false);
  m_CenterList->CenterIndex(centre, 0);
}

void Pop_TourneySelect::CentreCell(const Ref<Sol_TourneyCell>& cell) {
  // Counts only the active cells before the wanted one: if the second of three is hidden, the
  // third has index 1. A cell that is not in the list changes nothing.
  int index = 0;
  for (const auto& other : m_CellL) {
    if (other == cell) return m_CenterList->CenterIndex(index, 0);
    if (other->ActiveSelf()) ++index;
  }
}

void Pop_TourneySelect::Move(int step) {
  const int count = static_cast<int>(m_AllTourney.size());
  // With no cups the upper bound below would be -1, and clamp is undefined when it lies under the
  // lower bound. At either end of the list a further step stays on the same cup.
  if (count == 0) return;
  m_CenterList->CenterIndex(std::clamp(m_CenterList->curCenterIndex + step, 0, count - 1), kCentreMoveTime);
}
