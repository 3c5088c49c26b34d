/*
 * Runs the station lottery as a cycle of states, from waiting for a draw through dealing and
 * choosing to collecting, and back. ChangeCurStatus is the one place that sets the state: it
 * switches the buttons and then starts the work of the new state. Two draw buttons lead into Draw,
 * animation events send the cards out, and the cards report back through CheckAllCardsLanded and
 * SetChooseCard. Prizes are granted when a card is collected, gathered in m_GetAwards, and shown
 * together by FinishCycle. Ad rewards arrive later, so their callbacks check the state again
 * before acting.
 */
#include "store/screens/Pop_Lottery.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "core/Tools.h"
#include "data/DataEvents.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/draws/LotteryDailyUserDataArgs.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "data/goods/AwardTip.h"
#include "data/goods/Bag.h"
#include "data/goods/Purse.h"
#include "minigames/bustour/model/StationAwardPreviewPools.h"
#include "progression/model/ActionCondDataHelper.h"
#include "store/model/AdsPlayMgr.h"
#include "store/model/StoreDialogs.h"
#include "store/model/StoreEvents.h"
#include "store/observers/ADLotteryObserver.h"
#include "store/screens/Pop_GoodsPool.h"
#include "store/screens/Sol_LotteryCard.h"
#include "ui/AnimatorEventCT.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Pop_Lottery)

namespace {

const bool kLotteryHooked = (
    StoreDialogs::openLottery = [] { Pop_Lottery::Open(); }, true);

using enum ELotteryStatus;

constexpr int kCardsPerDraw = 3;
constexpr float kFlipSeconds = 2, kCollectSeconds = 1;
constexpr char m_LotteryAnimLoopCount[] = "LotteryAnimLoopCount";
constexpr char kShortColor[] = "#FF8891", kEnoughColor[] = "#FFFFFF";

Shared<LotteryDailyUserDataArgs> LotteryRecord() {
  return GameDataMgr::_DailyUserData()->Get<LotteryDailyUserDataArgs>();
}

// A draw that yields null is left out, so the result holds from zero to three awards, and Draw
// must cope with fewer cards than kCardsPerDraw.
LuckyDrawCfgs::Awards DrawAwards() {
  LuckyDrawCfgs::Awards awards;
  for (int i = 0; i < kCardsPerDraw; ++i) {
    auto award =
        GameDataMgr::LuckyDrawCfgs()->DrawAAward(ELuckyDrawType::StationLottery, ELuckyDrawAwardType::Goods, 0);
    if (award) awards.push_back(std::move(award));
  }
  return awards;
}

}  // namespace

Ref<Pop_Lottery> Pop_Lottery::Open() { return PopMgr::Instance()->Open<Pop_Lottery>(); }

void Pop_Lottery::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Exit, Bind(this, &Pop_Lottery::Exit));
  SetOnClick(m_UIBtn_Blue, Bind(this, &Pop_Lottery::DrawForTickets));
  SetOnClick(m_UIBtn_Yellow, Bind(this, &Pop_Lottery::DrawForAd));
  SetOnClick(m_UIBtn_Exit2, Bind(this, &Pop_Lottery::Take));
  SetOnClick(m_UIBtn_Ads, Bind(this, &Pop_Lottery::TakeAllForAd));
  SetOnClick(m_UIBtn_ShowAwardPool, Bind(this, &Pop_Lottery::ShowAwardPool));
  // Registered under this object, which is how OnDestroyed can remove it.
  MEventCentre::AddListener(this, MEventType::OnBagGoodsItemCountChangedArgs, Bind(this, &Pop_Lottery::OnBagChanged));
  ADLotteryObserver::Instance()->AddOnADLotteryCountDown(Bind(this, &Pop_Lottery::OnCountDown));
}

void Pop_Lottery::OnDestroyed() { MEventCentre::RemoveListener(this); }

void Pop_Lottery::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // The field starts as None, so a new machine enters its first cycle here. In another state it is
  // left as it was.
  if (lotteryStatus == None) FinishCycle();
}

// Setting the present state again does nothing. The work of a state may change the state once more
// from inside this call: None goes on to WaiteLottery, and a failed Draw goes back to it. The
// tests below therefore read the parameter, not the field, or the work of the inner state would
// run twice.
void Pop_Lottery::ChangeCurStatus(ELotteryStatus status) {
  if (std::exchange(lotteryStatus, status) == status) return;
  m_UIBtn_Exit->SetActive(status == WaiteLottery);
  m_UIBtn_ShowAwardPool->SetActive(status == WaiteLottery);
  m_UIBtn_Exit2->SetActive(status == WaiteGet);
  m_UIBtn_Ads->SetActive(status == WaiteGet);
  m_Tran_Tips->SetActive(status == WaiteLottery || status == InLottery);
  if (status == None) FinishCycle();
  if (status == WaiteLottery) GetReady();
  if (status == InLottery) Draw();
}

// The end of a cycle, reached through the None state or on the first opening, when there are no
// awards to show.
void Pop_Lottery::FinishCycle() {
  m_IsInWaiteGetAward = false;
  // The goods are already granted, so this is only the notice. The exchange leaves the list empty
  // for the next cycle.
  if (!m_GetAwards.empty()) ShowAwardTip(std::exchange(m_GetAwards, {}));
  m_CardGroupAnim->SetActive(false);
  ChangeCurStatus(WaiteLottery);
}

// Must clear what the last cycle left: a chosen card still set would make SetChooseCard refuse the
// next tap.
void Pop_Lottery::GetReady() {
  chooseCard = nullptr;
  m_IsAdLottery = false;
  // Old cards are dropped, not dealt again, because their Init resets neither isFlyComplete nor
  // isGetAward. A reused card would count as landed and already paid.
  for (const auto& card : std::exchange(m_SolLotteryCardL, {})) Discard(card->node());
  // Loops number the cards from 1, so the count must restart. Left at 3, the next loop would make
  // it 4 and no card would fly.
  m_PopAnim->SetInteger(m_LotteryAnimLoopCount, 0);
  if (!m_PopAnim->IsInState("SlotMachine_Animation_Start") && !m_PopAnim->IsInState("SlotMachine_Animation_Idle")) {
    m_PopAnim->Play("SlotMachine_Animation_Start");
  }
  for (const auto& button : {m_TicketLotteryBtnAnim, m_ADLotteryBtnAnim}) button->Play("Button_Animation_Idle");
  RefreshUI();
}

// The price is read before the draw is counted. Payment comes first, and a refusal shows its
// reason and leaves both count and state alone.
void Pop_Lottery::DrawForTickets() {
  if (lotteryStatus != WaiteLottery) return;
  const int64_t cost = LotteryRecord()->GetCurLotteryNeedTicketNum();
  if (const PayResult paid = Purse::Pay(GoodsID::ID_Ticket, cost); !paid) {
    UIMgr::ShowMessageCenter(paid.reason);
  } else {
    // Counted before the state changes, because Draw runs inside ChangeCurStatus and GiveDrawBack
    // may have to take this draw off again.
    LotteryRecord()->SetLotteryCount(LotteryRecord()->lotteryCount() + 1);
    ChangeCurStatus(InLottery);
  }
  RefreshUI();
}

void Pop_Lottery::DrawForAd() {
  if (lotteryStatus != WaiteLottery || LotteryRecord()->adLotteryCount() < 1 || AdsPlayMgr::Reward()->isInAd) return;
  // Bind, not Keep: without the machine there is no draw, and none is spent.
  AdsPlayMgr::Reward()->Play(Bind(this, &Pop_Lottery::OnDrawAdWatched), "广告车站抽奖");
}

void Pop_Lottery::OnDrawAdWatched() {
  // The machine may have been hidden or have started another draw while the ad ran. This is tested
  // before ReleaseADLottery, so that no ad draw is used up for nothing.
  if (!IsActiveAndEnabled() || lotteryStatus != WaiteLottery) return;
  if (!ADLotteryObserver::Instance()->ReleaseADLottery(1)) return;
  // Set before the state changes, since Draw and GiveDrawBack read it during that call.
  m_IsAdLottery = true;
  ChangeCurStatus(InLottery);
  RefreshDrawTexts();
}

// The awards are fixed here, before the animation starts. The draw is counted and broadcast only
// once there is something to deal.
void Pop_Lottery::Draw() {
  const LuckyDrawCfgs::Awards awards = DrawAwards();
  if (awards.empty()) return GiveDrawBack();
  ActionCondDataHelper::totalUseLuckyDrawCount.Add(1);
  MEventCentre::Broadcast(MEventType::OnStationLottery_NoArgs);

  m_CardGroupAnim->SetActive(true);
  ShowCopies(m_CardPattern, m_SolLotteryCardL, awards.size());
  for (size_t i = 0; i < awards.size(); ++i) m_SolLotteryCardL[i]->Init(this, awards[i]);
  m_PopAnim->Play("SlotMachine_Animation_StartDraw");
  (m_IsAdLottery ? m_ADLotteryBtnAnim : m_TicketLotteryBtnAnim)->Play("Button_Animation_KeyDown");
}

// Undoes a draw that found no award and returns to waiting. An ad draw gets its count back, a
// ticket draw its tickets.
void Pop_Lottery::GiveDrawBack() {
  Log::e("Pop_Lottery", "The station lottery's pools gave no prize");
  if (m_IsAdLottery) {
    LotteryRecord()->SetADLotteryCount(LotteryRecord()->adLotteryCount() + 1);
  } else {
    // Lowered before the price is read, so that the refund is worked out at the same count as the
    // payment was.
    LotteryRecord()->SetLotteryCount(LotteryRecord()->lotteryCount() - 1);
    Purse::Grant(GoodsID::ID_Ticket, LotteryRecord()->GetCurLotteryNeedTicketNum());
  }
  // Comes last, as GetReady clears m_IsAdLottery, which the branch above depends on.
  ChangeCurStatus(WaiteLottery);
}

void Pop_Lottery::OnLoopStart() {
  m_PopAnim->SetInteger(m_LotteryAnimLoopCount, m_PopAnim->GetInteger(m_LotteryAnimLoopCount) + 1);
}

// The loop count is the card's number from 1: in loop 2 it sends out m_SolLotteryCardL[1]. Moments
// before the first loop, or in loops beyond the last card, are ignored.
void Pop_Lottery::OnCardMoment() {
  const int number = m_PopAnim->GetInteger(m_LotteryAnimLoopCount);
  if (number >= 1 && number <= std::ssize(m_SolLotteryCardL))
    m_SolLotteryCardL[number - 1]->PlayCardFly(m_Tran_SlotMachine);
}

// Called at each landing, and passes only when the last card is down. Until then the cards can't
// be tapped.
void Pop_Lottery::CheckAllCardsLanded() {
  if (!std::ranges::all_of(m_SolLotteryCardL, [](const auto& card) { return card->isFlyComplete; })) return;
  m_PopAnim->Play("SlotMachine_Animation_DrawExit");
  for (const auto& button : {m_TicketLotteryBtnAnim, m_ADLotteryBtnAnim}) button->Play("Button_Animation_KeyUp");
  m_CardGroupAnim->Play("CardsGroup_Animation_Start");
  for (const auto& card : m_SolLotteryCardL) card->Show("Card_Animation_ChooseIdle", true);
  ChangeCurStatus(WaiteChoose);
}

void Pop_Lottery::SetChooseCard(const Ref<Sol_LotteryCard>& card) {
  // The state stays WaiteChoose while the cards flip, so chooseCard is what stops a second tap
  // from winning a second card.
  if (lotteryStatus != WaiteChoose || chooseCard) return;
  chooseCard = card;
  // Show also turns tapping off by default. It runs for the chosen card too, and Collect then
  // replaces that card's animation.
  for (const auto& other : m_SolLotteryCardL) other->Show("Card_Animation_UnchosenFlip");
  Collect(card, "Card_Animation_ChosenFlip");
  m_CardGroupAnim->Play("CardsGroup_Animation_Idle");
  StartRoutine(WaitForFlip());
}

// Grants the card's prize at once and keeps what was given for the notice at the end. A card that
// has already paid adds nothing.
void Pop_Lottery::Collect(const Ref<Sol_LotteryCard>& card, std::string_view animation) {
  std::ranges::copy(card->Grant(), std::back_inserter(m_GetAwards));
  card->Show(animation);
}

// Holds back the buttons of WaiteGet for two seconds, the time set aside for the flip.
Routine Pop_Lottery::WaitForFlip() {
  co_await WaitSeconds(kFlipSeconds);
  ChangeCurStatus(WaiteGet);
}

void Pop_Lottery::Take() {
  // An ad that has just closed still owes the other cards.
  if (!CanEndCycle() || AdsPlayMgr::Reward()->isInAd) return;
  // Makes CanEndCycle false while the exit animation plays, so a second tap can't end the cycle
  // again.
  m_IsInWaiteGetAward = true;
  ClearTable();
}

void Pop_Lottery::TakeAllForAd() {
  if (!CanEndCycle() || AdsPlayMgr::Reward()->isInAd) return;
  // The chosen card tells this cycle from a later one.
  const auto grant = Bind(this, [this, chosen = chooseCard] {
    if (CanEndCycle() && chosen == chooseCard) StartRoutine(CollectTheRest());
  });
  AdsPlayMgr::Reward()->Play(grant, "广告获取所有车站抽奖奖品");
}

// The flag goes up before the wait, which keeps Take from clearing the table in that second. The
// chosen card is passed over because it has isGetAward set.
Routine Pop_Lottery::CollectTheRest() {
  m_IsInWaiteGetAward = true;
  for (const auto& card : m_SolLotteryCardL) {
    if (!card->isGetAward) Collect(card, "Card_Animation_AdsObtain");
  }
  co_await WaitSeconds(kCollectSeconds);
  ClearTable();
}

// Both ways out lead to None, and so to FinishCycle. Without an animation event to wait for, the
// state changes at once.
void Pop_Lottery::ClearTable() {
  const auto exit = AnimatorEventCT::NewCT(m_CardGroupAnim, "CardsGroup_Animation_Exit");
  if (!exit) return ChangeCurStatus(None);
  exit->SetAnimEvent(Bind(this, [this] { ChangeCurStatus(None); }))->Play();
}

void Pop_Lottery::Exit() {
  // Leaving is refused from the draw until the cycle has ended.
  if (lotteryStatus == WaiteLottery) Close();
}

void Pop_Lottery::ShowAwardPool() {
  Pop_GoodsPoolOpenArgs pool{.m_TitleStr = _ToLanguage("Pop_GoodsPool_1001"),
                             .m_MinGrildCount = {5, 0},
                             .m_MaxRowCount = 6,
                             .m_ExtraHeight = 50};
  // Goods listed in several entries are shown once, in the order they first appear: A, B, A gives
  // A, B.
  for (const auto& prize : GameDataMgr::StationAwardPreviewPools()->datas) {
    if (!Contains(pool.m_Ids, prize->GoodsID)) pool.m_Ids.push_back(prize->GoodsID);
  }
  Pop_GoodsPool::Open(pool);
}

void Pop_Lottery::RefreshUI(const OpenData&) {
  m_ImgTxt_TicketTitle->SetText(MString::Format(_ToLanguage("Pop_Lottery_1001_F1"), Bag::Ticket()->IconRes()));
  RefreshTickets();
  RefreshDrawTexts();
}

void Pop_Lottery::RefreshTickets() {
  // With 3 tickets held and a price of 5, the text is 3/5 with the 3 in kShortColor, and the
  // button effect is off. At 5 held, the colour changes and the effect comes on.
  const int64_t held = Bag::Ticket()->Count(), cost = LotteryRecord()->GetCurLotteryNeedTicketNum();
  m_KVTxt_TicketNum->SetText(
      MString::Format("<Color={0}>{1}</Color>/{2}", held < cost ? kShortColor : kEnoughColor, held, cost));
  m_BtnEff->SetActive(held >= cost);
}

void Pop_Lottery::RefreshDrawTexts() {
  const auto observer = ADLotteryObserver::Instance();
  m_ImgTxt_TicketCost->SetText(MString::Format(_ToLanguage("Common_1004"), Bag::Ticket()->IconRes(),
                                               LotteryRecord()->GetCurLotteryNeedTicketNum()));
  m_ImgTxt_ADCount->SetText(MString::Format(_ToLanguage("Common_1021_F3"), "Ads_icon",
                                            LotteryRecord()->adLotteryCount(), Tuning()->ADLotteryLimit));
  // The countdown shows only while waiting for a draw and while the observer still has ad draws to
  // recover.
  m_KVTxt_CountDown->SetActive(lotteryStatus == WaiteLottery && observer->CheckNeedRecoverADLottery());
  m_KVTxt_CountDown->SetText(
      MString::Format(_ToLanguage("Pop_Lottery_1012_F1"), Tools::FormatTime(observer->GetRecoverADLotteryNeedCD())));
}

void Pop_Lottery::OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
  if (change.id == GoodsID::ID_Ticket) RefreshTickets();
}
