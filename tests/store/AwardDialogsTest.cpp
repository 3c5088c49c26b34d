/*
 * Opens the store's dialogs and checks what they show, which callbacks they run and when they
 * close. The first tests work on the popup classes directly, setting values, calling RefreshUI and
 * then tapping. The last one opens the same dialogs through StoreDialogs and ShowAwardTip, where
 * callers hold only a model reference to the popup.
 */
#include "data/goods/AwardTip.h"
#include "store/model/StoreDialogs.h"
#include "store/screens/Pop_AwardGetTip.h"
#include "store/screens/Pop_ChooseAward.h"
#include "store/screens/Pop_CommonSingleAD.h"
#include "store/screens/Pop_GoodsNotEnough.h"
#include "store/screens/Pop_GoodsPool.h"
#include "support/GameTest.h"

using namespace GoodsID;

namespace {

using AwardDialogsTest = GameTest;

TEST_F(AwardDialogsTest, TheNoticeMergesGoodsAndClosesOnce) {
  int closings = 0;
  const auto notice =
      Pop_AwardGetTip::Open(Pop_AwardGetTipOpenArgs{{{ID_Money, 100}, {ID_Leaflet, 2}, {ID_Money, 50}}});
  notice->SetOnCloseCallBack([&](auto) { ++closings; });
  // The two amounts of money become one entry of 100 + 50 = 150 at the place of the first, with
  // the leaflets after it.
  ASSERT_EQ(notice->goods().size(), 2u);
  EXPECT_EQ(notice->goods()[0].Count(), 150);

  driver.Tap("Pop_AwardGetTip/Collect");
  // Shows a new notice right after the old one was collected. The old one's closing must not take
  // the new one with it, and its callback must not run again for the second Collect.
  ShowAwardTip({{ID_Diamond, 7}});
  driver.Wait(1);
  driver.Expect("text Pop_AwardGetTip contains 7");
  driver.Tap("Pop_AwardGetTip/Collect");
  driver.Until("hidden Pop_AwardGetTip", 1);
  driver.Wait(2);
  EXPECT_EQ(closings, 1);

  // The sum would go past the range of int64_t, so the merged amount stops at the maximum instead
  // of wrapping to a negative number.
  const auto most = Pop_AwardGetTip::Open(
      Pop_AwardGetTipOpenArgs{{{ID_Money, 10'000'000'000'000'000}, {ID_Money, std::numeric_limits<int64_t>::max()}}});
  ASSERT_EQ(most->goods().size(), 1u);
  EXPECT_EQ(most->goods()[0].Count(), std::numeric_limits<int64_t>::max()) << "the largest number, not past it";
}

TEST_F(AwardDialogsTest, AnOfferShowsOnlyWhatWasSetAndLeavesClosingToItsCaller) {
  std::string heard;
  // The letter is copied into the callback because it is a parameter that ends with this call,
  // while `heard` is shared by all four callbacks.
  const auto note = [&](char letter) { return [&heard, letter](auto) { heard += letter; }; };
  const auto offer = Pop_CommonSingleAD::Open();
  // An offer with nothing set shows one button, the close button.
  driver.Expect("count Pop_CommonSingleAD/UIButton == 1");

  offer->SetAdBtnTxt("Common_1009").SetAdClickCallBack(note('a')).SetSingleYellowBtn("Common_1003", note('p'));
  offer->SteCloseBtnClickCallBack(note('x')).SetOnCloseCallBack(note('c')).RefreshUI();
  // The first two buttons only call back and leave the popup open, otherwise the next tap would
  // find nothing. The close button calls its own callback first and then closes, which gives
  // "apxc".
  for (const char* button : {"m_UIBtn_ADGet", "m_PriceBtn", "m_UIBtn_Close"}) {
    driver.Tap(std::string("Pop_CommonSingleAD.") + button);
  }
  driver.Until("hidden Pop_CommonSingleAD", 1);
  EXPECT_EQ(heard, "apxc");
}

TEST_F(AwardDialogsTest, ATapChoosesACard) {
  const auto popup = Pop_ChooseAward::Open();
  // There is no choice before goods are set; RefreshUI then selects the first card by default.
  EXPECT_FALSE(popup->curSelect());
  popup->SetWaiteChooseGoods({{ID_Money, 1}, {ID_Diamond, 2}}).RefreshUI();
  EXPECT_EQ(popup->curSelect()->GoodsID, ID_Money);
  driver.Tap("Sol_ChooseAwardCard[1]/m_UIBtn_Choose");
  EXPECT_EQ(popup->curSelect()->GoodsID, ID_Diamond);
}

TEST_F(AwardDialogsTest, AShortageLeadsToWhereTheGoodsIsEarned) {
  bool jumped = false;
  const auto popup = Pop_GoodsNotEnough::Open();
  popup->SetOnJump([&] { jumped = true; }).SetNeedGoods({ID_Money, 99999}).RefreshUI();
  // Money has no link to a place where it is earned, so the popup shows none. The explore power
  // set next brings the link up in the same popup.
  driver.Expect("hidden \"Take some bookings\"");
  popup->SetNeedGoods({ID_ExplorePower, 999}).RefreshUI();
  driver.Tap("\"Take some bookings\"");
  driver.Until("hidden Pop_GoodsNotEnough", 1);
  EXPECT_TRUE(jumped);
}

TEST_F(AwardDialogsTest, APoolIsPaddedWithEmptyCells) {
  // A grid of 4 by 2 always has 8 cells. Three goods fill three of them and the other five stay
  // empty.
  Pop_GoodsPool::Open(Pop_GoodsPoolOpenArgs{"Pool", {ID_Money, ID_Diamond, ID_Leaflet}, {4, 2}});
  driver.Wait(0.3);
  driver.Expect("count Sol_GoodsPool == 8 and count Pop_GoodsPool/GoodsTemplete == 3");
}

// The other features see only the store's model: each dialog opens through it, and its answers get the popup.
TEST_F(AwardDialogsTest, TheOtherFeaturesOpenTheDialogsThroughTheStoresModel) {
  Ref<SingleOffer> answered;
  const Ref<SingleOffer> offer = StoreDialogs::OpenSingleOffer();
  offer->SetAdBtnTxt("Common_1009").SetAdClickCallBack([&](Ref<SingleOffer> popup) { answered = popup; }).RefreshUI();
  driver.Tap("Pop_CommonSingleAD.m_UIBtn_ADGet");
  // The callback gets the very popup that was opened, so a caller can close it through that
  // reference.
  ASSERT_TRUE(answered == offer);
  EXPECT_TRUE(answered->illustration());
  answered->Close();
  driver.Until("hidden Pop_CommonSingleAD", 1);

  int closings = 0;
  ShowAwardTip({{ID_Money, 5}}, [&] { ++closings; });
  // Arrives while the first notice is still open. One Collect is enough for both calls, and the
  // callback of the first runs once.
  ShowAwardTip({{ID_Diamond, 1}});
  driver.Tap("Pop_AwardGetTip/Collect");
  driver.Until("hidden Pop_AwardGetTip", 1);
  driver.Wait(1);
  EXPECT_EQ(closings, 1);

  std::optional<GoodsItem> chosen;
  StoreDialogs::OpenAwardChoice()
      ->SetWaiteChooseGoods({{ID_Money, 1}, {ID_Diamond, 2}})
      .SetAdBtn("Common_1009",
                [&](Ref<AwardChoice> choice) {
                  // Copies the choice before closing, so it can still be read when the popup is
                  // gone.
                  chosen = choice->curSelect();
                  choice->Close();
                })
      .RefreshUI();
  driver.Tap("Sol_ChooseAwardCard[1]/m_UIBtn_Choose");
  driver.Tap("Pop_ChooseAward.m_UIBtn_AD");
  driver.Until("hidden Pop_ChooseAward", 1);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->GoodsID, ID_Diamond);

  bool jumped = false;
  StoreDialogs::OpenGoodsNotEnough({ID_ExplorePower, 999}, [&] { jumped = true; });
  driver.Tap("\"Take some bookings\"");
  driver.Until("hidden Pop_GoodsNotEnough", 1);
  EXPECT_TRUE(jumped);

  StoreDialogs::OpenGoodsPool({"Pool", {ID_Money}, {4, 1}});
  driver.Wait(0.3);
  driver.Expect("count Sol_GoodsPool == 4 and count Pop_GoodsPool/GoodsTemplete == 1");
}

}  // namespace
