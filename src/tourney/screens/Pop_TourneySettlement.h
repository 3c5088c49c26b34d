/*
 * Declares the popup that closes a tourney round, with the data it shows and the callbacks through
 * which it hands control back. The opener calls Open and then chains the setters on the result.
 * The public data members are filled anew in OnOpen and read by the pages, the win routine and the
 * report, while the private flag keeps the buttons from settling twice.
 */
#pragma once

#include "data/goods/GoodsItem.h"
#include "engine/tween/Tween.h"
#include "tourney/model/TourneyUserData.h"
#include "ui/screens/PopBase.h"

class CanvasGroup;
class GoodsTemplete;
class Sol_TourneyScheduleCell;
struct TourneyCfgsItem;
struct TourneyRoundCfgs;

// The end of a round: its award to take, or doubled after an ad; or, when lost, giving up or trying again.
class Pop_TourneySettlement : public PopBase {
  COMPONENT(Pop_TourneySettlement, PopBase, m_Tran_Lose, m_KVTxt_LoseDes, m_UIBtn_Abandon, m_UIBtn_ReStart, m_Tran_Win,
            m_Tran_RoundWin, m_Tran_FinalWin, m_KVImg_Cup, m_KVImg_CupHolder, m_KVTxt_TourneyName,
            m_Tran_ScheduleContent, m_KVImg_ScheduleFill, m_Sol_ScheduleCell, m_Tran_Award, m_Tran_Goods,
            m_GoodsTemplete, m_Tran_Equip, m_KVImg_EquipIcon, m_KVTxt_EquipName, m_KVTxt_EquipDes, m_UIBtn_Get,
            m_UIBtn_ADDouble, m_CanvasGroup_Award, m_UIBtn_Close)

 public:
  static Ref<Pop_TourneySettlement> Open(const OpenData& data = {});

  Pop_TourneySettlement& SetOnWinCompleteCurRoundCall(Action<> call);
  Pop_TourneySettlement& SetOnGetAwardCall(Action<std::vector<GoodsItem>> call);
  Pop_TourneySettlement& SetOnLoseAbandonCall(Action<> call);
  Pop_TourneySettlement& SetOnAdReStartCall(Action<> call);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnDestroyed() override;
  // Takes the award (doubled or not) and settles the won round; what the bag took goes to the get-award callback.
  void ClaimAward(bool isDouble);
  void TourneyEndReport();

  // Null when there is no run. It is compared with the entries of the list below to find the cell
  // of the round just played.
  TourneyInRaceUserDataArgs::Round m_CurRoundData;
  std::vector<TourneyInRaceUserDataArgs::Round> m_InRaceRoundDataL;
  ETourneyRoundResult m_Result = ETourneyRoundResult::Undecided;
  Shared<TourneyCfgsItem> m_TourneyCfg;
  Shared<TourneyRoundCfgs> m_RoundCfg;
  // Picks the win clip and the final banner in IWinRound.
  bool m_IsFinal = false;

 private:
  void ShowLose();
  void ShowWin();
  // Plays the bar, the cells and the award panel in turn; it reads what ShowWin prepared.
  Routine IWinRound();
  void Get();
  void ADDouble();
  void CloseEquip();
  void Abandon();
  void ReStart();
  // The popup settles once: a later button or a late ad grant does nothing.
  bool Settle();
  // Shared end of the three winning buttons; the claim says whether the award is taken once,
  // doubled or left.
  void SettleWin(ETourneyClaim claim);
  void AfterDoubleAd();
  void AfterRestartAd();

  Ref<Node> m_Tran_Lose;
  Ref<KVText> m_KVTxt_LoseDes;
  Ref<UIButton> m_UIBtn_Abandon, m_UIBtn_ReStart;
  Ref<Node> m_Tran_Win, m_Tran_RoundWin, m_Tran_FinalWin;
  Ref<KVImage> m_KVImg_Cup, m_KVImg_CupHolder;
  Ref<KVText> m_KVTxt_TourneyName;
  Ref<Node> m_Tran_ScheduleContent;
  Ref<KVImage> m_KVImg_ScheduleFill;
  Ref<Sol_TourneyScheduleCell> m_Sol_ScheduleCell;
  Ref<Node> m_Tran_Award, m_Tran_Goods;
  Ref<GoodsTemplete> m_GoodsTemplete;
  Ref<Node> m_Tran_Equip;
  Ref<KVImage> m_KVImg_EquipIcon;
  Ref<KVText> m_KVTxt_EquipName, m_KVTxt_EquipDes;
  Ref<UIButton> m_UIBtn_Get, m_UIBtn_ADDouble;
  Ref<CanvasGroup> m_CanvasGroup_Award;
  Ref<UIButton> m_UIBtn_Close;

  // Grows with the longest round list shown so far; spare cells are hidden, not destroyed.
  std::vector<Ref<Sol_TourneyScheduleCell>> m_TourneyScheduleCellL;
  // The tweens started by IWinRound, held so that they can be killed.
  std::vector<Tween> m_TweenerL;
  // One of these three runs per opening, after Close.
  Action<> m_OnWinCompleteCurRoundCall, m_OnLoseAbandonCall, m_OnAdReStartCall;
  Action<std::vector<GoodsItem>> m_OnGetAward;
  bool m_IsSettled = false;
};
