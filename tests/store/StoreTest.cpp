/*
 * Buys daily offers in the store popup and checks the goods paid and the stock left, including
 * when the offers change underneath. Offers reads the same saved slots that the popup shows, so
 * tests edit them before opening it.
 */
#include "data/goods/Bag.h"
#include "data/shop/ShopExcCfgs.h"
#include "data/shop/StoreUserData.h"
#include "store/screens/Pop_Store.h"
#include "support/GameTest.h"

namespace {

using StoreTest = GameTest;

// Passing true draws a new list in place of the saved one.
StoreUserData::Slots Offers(bool drawAgain = false) {
  return GameDataMgr::_StoreUserData()->GetStoreExcData(ShopExcCfgs::kDailyList, drawAgain);
}

TEST_F(StoreTest, AnAdStillPaysAfterTheStoreHasClosedAndRestocked) {
  Offers().at(0)->Remaining(1);
  const int64_t before = Bag::Diamond()->Count();
  const auto store = Pop_Store::Open();
  driver.Wait(1);
  driver.Tap("Pop_Store/Daily1");
  driver.Until("visible LocalAdCard");
  store->Close();
  // Replaces the offers while the ad for the old one is still playing. The 10 diamonds are still
  // paid, and the new offer keeps its full stock of 3.
  Offers(true);
  driver.Tap("Pop_AwardGetTip/Collect");
  driver.Wait(1);
  EXPECT_EQ(Bag::Diamond()->Count(), before + 10);
  EXPECT_EQ(Offers().at(0)->RemainingExcCount, 3);
}

TEST_F(StoreTest, AnAmountBeyond32BitsIsGrantedInFull) {
  // Larger than 2^32 = 4,294,967,296, so any step that narrowed the amount to 32 bits would change
  // it.
  constexpr int64_t kFortune = 5'000'000'000;
  GameDataMgr::ShopExcCfgs()->datas.at(0)->ItemPool.at(0)->ExcGoods = {{GoodsID::ID_Money, kFortune}};
  const int64_t before = Bag::Money()->Count();
  Pop_Store::Open();
  driver.Tap("Pop_Store/Daily1");
  EXPECT_EQ(Bag::Money()->Count(), before + kFortune);
}

TEST_F(StoreTest, AnOfferThatHasLeftTheTableRestocksTheStore) {
  // The saved offer now names no row of the table, so opening the store has to draw a full list
  // again.
  Offers().at(0)->ID = "Withdrawn";
  Pop_Store::Open();
  driver.Until("count StoreItem_exchange == 9");
}

}  // namespace
