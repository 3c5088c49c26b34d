#pragma once

#include "data/DataEvents.h"
#include "data/goods/GoodsItem.h"
#include "ui/screens/PopBase.h"

class Animator;
class Sol_LotteryCard;
struct OnBagGoodsItemCountChangedArgs;

ENUM(ELotteryStatus, None, WaiteLottery, InLottery, WaiteChoose, WaiteGet)

// The station's lottery machine. A draw, paid with tickets or an ad, deals three cards face down; the player turns one
// and wins it, and may watch an ad for the others.
class Pop_Lottery : public PopBase {
  COMPONENT(Pop_Lottery, PopBase, lotteryStatus, m_PopAnim, m_TicketLotteryBtnAnim, m_ADLotteryBtnAnim, m_CardGroupAnim,
            m_BtnEff, m_UIBtn_Exit, m_UIBtn_Blue, m_UIBtn_Yellow, m_UIBtn_Exit2, m_UIBtn_Ads, m_UIBtn_ShowAwardPool,
            m_Tran_SlotMachine, m_Tran_Tips, m_CardPattern, m_ImgTxt_TicketTitle, m_ImgTxt_TicketCost, m_ImgTxt_ADCount,
            m_KVTxt_TicketNum, m_KVTxt_CountDown)
  METHODS(OnLoopStart, OnCardMoment)

 public:
  static Ref<Pop_Lottery> Open();

  // From the cards.
  void CheckAllCardsLanded();
  void SetChooseCard(const Ref<Sol_LotteryCard>& card);
  // From the machine's animation, which deals one card in each of its loops.
  void OnLoopStart();
  void OnCardMoment();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnDestroyed() override;

 private:
  void ChangeCurStatus(ELotteryStatus status);
  void FinishCycle();
  void GetReady();
  void Draw();
  void GiveDrawBack();

  void DrawForTickets();
  void DrawForAd();
  void OnDrawAdWatched();
  void Take();
  void TakeAllForAd();
  void ShowAwardPool();
  void Exit();

  bool CanEndCycle() const { return lotteryStatus == ELotteryStatus::WaiteGet && !m_IsInWaiteGetAward; }
  void Collect(const Ref<Sol_LotteryCard>& card, std::string_view animation);
  Routine WaitForFlip();
  Routine CollectTheRest();
  void ClearTable();

  void RefreshTickets();
  void RefreshDrawTexts();
  void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change);
  void OnCountDown(int64_t) { RefreshDrawTexts(); }

  Ref<Animator> m_PopAnim, m_TicketLotteryBtnAnim, m_ADLotteryBtnAnim, m_CardGroupAnim;
  Ref<UIButton> m_UIBtn_Exit, m_UIBtn_Blue, m_UIBtn_Yellow, m_UIBtn_Exit2, m_UIBtn_Ads, m_UIBtn_ShowAwardPool;
  Ref<Node> m_BtnEff, m_Tran_SlotMachine, m_Tran_Tips;
  Ref<Sol_LotteryCard> m_CardPattern;
  Ref<CustomImageText> m_ImgTxt_TicketTitle, m_ImgTxt_TicketCost, m_ImgTxt_ADCount;
  Ref<KVText> m_KVTxt_TicketNum, m_KVTxt_CountDown;

  ELotteryStatus lotteryStatus = ELotteryStatus::None;
  std::vector<Ref<Sol_LotteryCard>> m_SolLotteryCardL;
  Ref<Sol_LotteryCard> chooseCard;
  std::vector<GoodsItem> m_GetAwards;  // Won in this cycle, and shown at its end.
  bool m_IsAdLottery = false;
  bool m_IsInWaiteGetAward = false;  // The cycle is ending.
};
