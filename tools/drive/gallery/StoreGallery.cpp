// The store and the station lottery.

#include "core/Constant.h"
#include "data/goods/Bag.h"
#include "data/player/TempUserData.h"
#include "data/shop/StoreUserData.h"
#include "drive/BagSetUp.h"
#include "drive/gallery/Gallery.h"
#include "store/observers/ADLotteryObserver.h"
#include "store/screens/Pop_Lottery.h"
#include "store/screens/Pop_Store.h"

namespace {

// Prepares store and lottery data, then opens the popup that shows it. The lottery entries build
// on each other: OpenLottery puts seven tickets in the bag, releases the ad lottery and opens the
// machine, DealCards draws and waits for the prompt, and kWon turns a card and waits for the
// prize. Each wait must finish before the next tap, or the tap could come before its target is
// there.
void OpenLottery() {
  BagSetUp::Add(Bag::Ticket(), 7);
  ADLotteryObserver::Instance()->ReleaseADLottery(1);
  Pop_Lottery::Open();
}

void DealCards(Driver& driver) {
  OpenLottery();
  driver.Tap("Pop_Lottery/Draw");
  driver.Until("visible Pop_Lottery/Prompt");
}

const GalleryEntry kOffers("Pop_Store", [](Driver&) {
  const auto offers = GameDataMgr::_StoreUserData()->GetStoreExcData("DailyCash");
  // Indices 1 and 3 are the second and fourth offers, so DailyCash must hold at least four. Both
  // are changed before the store opens.
  offers.at(1)->Remaining(1);
  offers.at(3)->Remaining(99);
  Pop_Store::Open();
});

const GalleryEntry kGifts("Pop_Store_Gifts", [](Driver&) {
  GameDataMgr::_TempUserData()->Set(Constant::tempKey_AdsDailyCountKey(), 4);
  GameDataMgr::_StoreUserData()->IsAdsAwardGet("ShopGift_1");
  GameDataMgr::_StoreUserData()->SetAdsAwardGet("ShopGift_1");
  Pop_Store::Open()->TableBtnSelect(1);
});

const GalleryEntry kMachine("Pop_Lottery", [](Driver&) { OpenLottery(); });
const GalleryEntry kCards("Pop_Lottery_Cards", &DealCards);

const GalleryEntry kWon("Pop_Lottery_Won", [](Driver& driver) {
  DealCards(driver);
  driver.Tap("Pop_Lottery/Back[1]");
  driver.Until("visible Pop_Lottery/Take");
});

const GalleryEntry kPrizes("Pop_Lottery_Prizes", [](Driver& driver) {
  OpenLottery();
  driver.Tap("Pop_Lottery/Prizes");
});

}  // namespace
