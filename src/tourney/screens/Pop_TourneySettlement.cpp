/*
 * Shows how a tourney round ended and turns one button press into its settlement. OnOpen copies
 * the current round, the run's round list and the configs into members; RefreshUI then picks the
 * lost or the won page, and the won page plays out in IWinRound. The button handlers meet at
 * Settle, whose flag lets one of them through per opening. That handler reports the result, closes
 * the popup and runs a callback set by the opener; the winning ones also settle the round in the
 * user data before closing.
 */
#include "tourney/screens/Pop_TourneySettlement.h"

#include "core/ExtendMethods.h"
#include "engine/ui/CanvasGroup.h"
#include "hall/model/ViewEquipCfgs.h"
#include "platform/analytics/MStatistics.h"
#include "store/model/AdsPlayMgr.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneySchedule.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"

REGISTER(Pop_TourneySettlement)

namespace {

constexpr float kAwardHeight = 345;

}  // namespace

Ref<Pop_TourneySettlement> Pop_TourneySettlement::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_TourneySettlement>(data, false);
}

Pop_TourneySettlement& Pop_TourneySettlement::SetOnWinCompleteCurRoundCall(Action<> call) {
  // Run last by Get, AfterDoubleAd and CloseEquip, when the popup has already been told to close.
  m_OnWinCompleteCurRoundCall = std::move(call);
  return *this;
}
Pop_TourneySettlement& Pop_TourneySettlement::SetOnGetAwardCall(Action<std::vector<GoodsItem>> call) {
  m_OnGetAward = std::move(call);
  return *this;
}
Pop_TourneySettlement& Pop_TourneySettlement::SetOnLoseAbandonCall(Action<> call) {
  m_OnLoseAbandonCall = std::move(call);
  return *this;
}
Pop_TourneySettlement& Pop_TourneySettlement::SetOnAdReStartCall(Action<> call) {
  m_OnAdReStartCall = std::move(call);
  return *this;
}

void Pop_TourneySettlement::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TourneySettlement::CloseEquip), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Get, Bind(this, &Pop_TourneySettlement::Get), "SoundEffect_Click");
  SetOnClick(m_UIBtn_ADDouble, Bind(this, &Pop_TourneySettlement::ADDouble), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Abandon, Bind(this, &Pop_TourneySettlement::Abandon), "SoundEffect_Click");
  SetOnClick(m_UIBtn_ReStart, Bind(this, &Pop_TourneySettlement::ReStart), "SoundEffect_Click");
}

void Pop_TourneySettlement::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Left true from an earlier opening, the flag would make the buttons do nothing.
  m_IsSettled = false;
  // Without a run the members below become null, an empty list and Undecided, which is why later
  // code tests them before use.
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  m_CurRoundData = run ? run->GetCurCompeteData() : nullptr;
  m_InRaceRoundDataL = run ? run->GetAllInRaceRoundDataL() : std::vector<TourneyInRaceUserDataArgs::Round>();
  m_Result = m_CurRoundData ? m_CurRoundData->result() : ETourneyRoundResult::Undecided;
  m_TourneyCfg = run ? GameDataMgr::TourneyCfgs()->GetConfig(run->tourneyCfgID()) : nullptr;
  m_RoundCfg = m_TourneyCfg && m_CurRoundData ? m_TourneyCfg->GetTourneyRoundCfg(m_CurRoundData->cfgID()) : nullptr;
  const auto final = m_TourneyCfg ? m_TourneyCfg->GetFinalRoundCfg() : nullptr;
  // Compared by ID, not by pointer. A missing config on either side makes this an ordinary round.
  m_IsFinal = final && m_RoundCfg && final->ID == m_RoundCfg->ID;
}

void Pop_TourneySettlement::RefreshUI(const OpenData&) {
  // Lost alone leads to the lost page; Undecided takes the win branch together with Won.
  if (m_Result != ETourneyRoundResult::Lost) {
    ShowWin();
  } else {
    ShowLose();
  }
}

void Pop_TourneySettlement::OnDestroyed() {
  // The tween callbacks write to this popup's nodes, so they are stopped before the base teardown
  // runs.
  for (Tween& tween : m_TweenerL) tween.Kill();
  m_TweenerL.clear();
  Base::OnDestroyed();
}

void Pop_TourneySettlement::ShowLose() {
  m_UIBtn_Close->SetActive(false);
  m_Tran_Win->SetActive(false);
  m_Tran_Lose->SetActive(true);
  if (m_RoundCfg) m_KVTxt_LoseDes->SetText(_ToLanguage(m_RoundCfg->LoseRankDesID));
}

void Pop_TourneySettlement::ShowWin() {
  if (m_TourneyCfg) {
    m_KVImg_Cup->SetSprite(LoadSprite("ui", m_TourneyCfg->IconRes));
    m_KVImg_CupHolder->SetSprite(LoadSprite("ui", m_TourneyCfg->IconRes));
    m_KVTxt_TourneyName->SetText(_ToLanguage(m_TourneyCfg->NameID));
  }
  m_UIBtn_Close->SetActive(false);
  m_Tran_Lose->SetActive(false);
  m_Tran_Win->SetActive(true);
  m_Tran_RoundWin->SetActive(true);
  m_Tran_Award->SetActive(true);
  m_Tran_FinalWin->SetActive(false);
  m_Sol_ScheduleCell->SetActive(false);
  // The award panel starts transparent, with no height and deaf to taps; IWinRound opens it step
  // by step and lets taps through at its end.
  m_CanvasGroup_Award->alpha = 0;
  m_CanvasGroup_Award->blocksRaycasts = false;
  m_Tran_Award->SetSize(Vector2(m_Tran_Award->Size().x, 0));

  for (size_t i = 0; i < m_InRaceRoundDataL.size(); ++i) {
    // Cells are kept and reused between refreshes: with 5 cells and 3 rounds, cells 0 to 2 are
    // filled again, and the loop below hides 3 and 4.
    if (i >= m_TourneyScheduleCellL.size()) {
      m_TourneyScheduleCellL.push_back(Instantiate(m_Sol_ScheduleCell, m_Tran_ScheduleContent));
    }
    const auto& cell = m_TourneyScheduleCellL[i];
    const auto& record = m_InRaceRoundDataL[i];
    cell->SetActive(true);
    cell->Init(m_TourneyCfg, record);
    // Until the win plays out, the round just played is the one lit up.
    cell->Refresh(record->status(), record->result(), record == m_CurRoundData);
  }
  for (size_t i = m_InRaceRoundDataL.size(); i < m_TourneyScheduleCellL.size(); ++i) {
    m_TourneyScheduleCellL[i]->SetActive(false);
  }

  const bool isEquip = m_CurRoundData && m_CurRoundData->awardType() == ETourneyAwardType::Equip;
  // Equip and goods exclude each other, and an award with an empty config id shows neither panel.
  const bool hasGoods = m_CurRoundData && !isEquip && !m_CurRoundData->awardCfgID().empty();
  m_Tran_Equip->SetActive(isEquip);
  m_Tran_Goods->SetActive(hasGoods);
  if (isEquip) {
    if (const auto level = GameDataMgr::ViewEquipCfgs()->GetHallEquipLvByLvID(m_CurRoundData->awardCfgID())) {
      m_KVImg_EquipIcon->SetSprite(LoadSprite("equip", level->ItemIcon));
      m_KVTxt_EquipName->SetText(_ToLanguage(level->NameID) + " " +
                                 MString::Format(_ToLanguage("Common_1012_F1"), level->Level));
      m_KVTxt_EquipDes->SetText(_ToLanguage(level->DescriptionID));
    }
  } else if (hasGoods) {
    m_GoodsTemplete->Init(GoodsItem(m_CurRoundData->awardCfgID(), m_CurRoundData->awardAmount()))
        .SetShowModel(GoodsShowAmountModel::OnlyShowAmount)
        .RefreshUI();
  }
  // Started last, since the routine works on the cells and the hidden award panel prepared above.
  StartRoutine("IWinRound", IWinRound());
}

Routine Pop_TourneySettlement::IWinRound() {
  // Counts the rounds already recorded as won; the one just played comes in as the +1 of the tween
  // below. With 4 rounds and 1 on record, the bar runs from ScheduleFill(1, 4) to ScheduleFill(2,
  // 4).
  int won = 0;
  for (const auto& record : m_InRaceRoundDataL) won += record->status() == ETourneyRoundStatus::Won;
  const int rounds = static_cast<int>(m_InRaceRoundDataL.size());
  m_KVImg_ScheduleFill->fillAmount = Pop_TourneySchedule::ScheduleFill(won, rounds);
  // The waits match the tween lengths, so a step starts about when the one before it ends: 1 + 0.5
  // + 0.5 + 0.5 + 0.5, some 3 seconds in all, and 1 more in the final round.
  co_await WaitSeconds(1);
  Tween fill = Tween::Number(m_KVImg_ScheduleFill->fillAmount, Pop_TourneySchedule::ScheduleFill(won + 1, rounds), 0.5f,
                             Bind(this, [this](float value) { m_KVImg_ScheduleFill->fillAmount = value; }))
                   .SetEase(Ease::Linear);
  // Kept so that OnDestroyed can kill it if the popup goes away halfway.
  m_TweenerL.push_back(fill);
  co_await WaitSeconds(0.5f);
  // ShowWin filled the cells from this list in the same order, so index i means the same round in
  // both.
  for (size_t i = 0; i < m_InRaceRoundDataL.size() && i < m_TourneyScheduleCellL.size(); ++i) {
    const auto& record = m_InRaceRoundDataL[i];
    const auto& cell = m_TourneyScheduleCellL[i];
    if (record == m_CurRoundData) {
      // The clip name goes in before Refresh. The cell is then told Won directly, because this
      // routine does not change the record itself.
      cell->SetStatusAnimName(m_IsFinal ? "TourneyFinalSchedule_Animation_Win" : "TourneySchedule_Animation_Win");
      cell->Refresh(ETourneyRoundStatus::Won, ETourneyRoundResult::Won, false);
    } else {
      // The light passes on to the round that comes next.
      cell->Refresh(record->status(), record->result(), cell->isNextRound);
    }
  }
  co_await WaitSeconds(0.5f);
  m_Tran_FinalWin->SetActive(m_IsFinal);
  m_Tran_RoundWin->SetActive(!m_IsFinal);
  if (m_IsFinal) co_await WaitSeconds(1);
  // Keeps the width and grows the height from the 0 set in ShowWin to kAwardHeight.
  Tween grow = Tween::Resize(m_Tran_Award, Vector2(m_Tran_Award->Size().x, kAwardHeight), 0.5f).SetEase(Ease::Linear);
  m_TweenerL.push_back(grow);
  co_await WaitSeconds(0.5f);
  Tween fade = Tween::Number(0, 1, 0.5f, Bind(this, [this](float alpha) { m_CanvasGroup_Award->alpha = alpha; }))
                   .SetEase(Ease::Linear);
  m_TweenerL.push_back(fade);
  co_await WaitSeconds(0.5f);
  // Writes the end value outright, so the panel is opaque even if the fade has not made its last
  // step when the wait ends.
  m_CanvasGroup_Award->alpha = 1;
  m_CanvasGroup_Award->blocksRaycasts = true;
  // The close button leaves without the award, a choice offered for equip alone.
  m_UIBtn_Close->SetActive(m_CurRoundData && m_CurRoundData->awardType() == ETourneyAwardType::Equip);
}

// The exchange sets the flag and hands back its old value: the first call reads false and returns
// true, later ones read true and return false.
bool Pop_TourneySettlement::Settle() { return !std::exchange(m_IsSettled, true); }

void Pop_TourneySettlement::ClaimAward(bool isDouble) {
  SettleWin(isDouble ? ETourneyClaim::DoubleAward : ETourneyClaim::Award);
}

void Pop_TourneySettlement::SettleWin(ETourneyClaim claim) {
  const TourneyWinSettlement settlement = GameDataMgr::_TourneyUserData()->SettleWin(m_CurRoundData, claim);
  // The callback hears of what was really granted, not of what was asked for; an empty grant skips
  // it.
  if (!settlement.granted.empty()) m_OnGetAward(settlement.granted);
}

void Pop_TourneySettlement::TourneyEndReport() {
  if (!m_CurRoundData) return;
  const auto venue = GameDataMgr::TourneyTAStoreCfgs()->GetConfig(m_CurRoundData->competeTourneyTAStoreID());
  // A venue or config that is not found is sent as an empty string, so the report still goes out.
  MStatistics::OnRoute_Tourney(venue ? venue->TAStoreID : "", m_TourneyCfg ? _ToLanguage(m_TourneyCfg->NameID) : "",
                               m_RoundCfg ? _ToLanguage(m_RoundCfg->NameID) : "",
                               GameDataMgr::_TGUserData()->GetTGScore(m_CurRoundData->playerTGID()),
                               m_Result == ETourneyRoundResult::Won);
}

void Pop_TourneySettlement::Get() {
  if (!Settle()) return;
  // Reported before the claim, so the round's fields and the guide's score are read before
  // SettleWin works on the round.
  TourneyEndReport();
  ClaimAward(false);
  Close();
  m_OnWinCompleteCurRoundCall();
}

void Pop_TourneySettlement::ADDouble() {
  // Tests the flag without setting it: an ad that brings no grant leaves Get usable.
  if (m_IsSettled) return;
  AdsPlayMgr::Reward()->Play(Keep(this, &Pop_TourneySettlement::AfterDoubleAd), EADReson::大奖赛奖励翻倍);
}

void Pop_TourneySettlement::AfterDoubleAd() {
  // Asked again here, because another button may have settled the popup while the ad was pending.
  if (!Settle()) return;
  TourneyEndReport();
  ClaimAward(true);
  Close();
  m_OnWinCompleteCurRoundCall();
}

void Pop_TourneySettlement::CloseEquip() {
  if (!Settle()) return;
  TourneyEndReport();
  // Nothing takes no award, yet the won round still goes through the user data's SettleWin like a
  // claimed one.
  SettleWin(ETourneyClaim::Nothing);
  Close();
  m_OnWinCompleteCurRoundCall();
}

void Pop_TourneySettlement::Abandon() {
  if (!Settle()) return;
  // A lost round is not settled in the user data here; what giving up does to the run is left to
  // the callback.
  TourneyEndReport();
  Close();
  m_OnLoseAbandonCall();
}

void Pop_TourneySettlement::ReStart() {
  // As with doubling, the popup stays unsettled until the ad pays out, so Abandon still works
  // after an ad without a grant.
  if (m_IsSettled) return;
  AdsPlayMgr::Reward()->Play(Keep(this, &Pop_TourneySettlement::AfterRestartAd), EADReson::重新挑战大奖赛);
}

void Pop_TourneySettlement::AfterRestartAd() {
  if (!Settle()) return;
  TourneyEndReport();
  Close();
  m_OnAdReStartCall();
}
