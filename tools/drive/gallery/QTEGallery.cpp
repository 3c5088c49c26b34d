// The timed games, waiting, playing and ended, and the spot quiz.
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "drive/gallery/Gallery.h"
#include "hall/model/CustomerCfgs.h"
#include "minigames/qte/QTESmallGameStartHelper.h"
#include "minigames/qte/food/Pop_QTEFood.h"
#include "minigames/qte/hotel/Pop_QTELive.h"
#include "minigames/qte/shop/Pop_QTEShop.h"
#include "minigames/qte/sing/Pop_QTESing.h"
#include "minigames/quiz/Pop_RecommendSpot.h"
#include "minigames/quiz/model/QuizService.h"
#include "worldmap/model/WorldMapTuning.h"

namespace {

using Source = QTESmallGameStartHelper::EStartResource;

const std::vector<std::string> kPacks{"FoodPack_1001", "FoodPack_1002", "FoodPack_1005"};

// The three food entries all start here, so they share one set of arguments and differ only in
// what the driver does afterwards.
void OpenFood() { QTESmallGameStartHelper::StartQTEFood(Source::QTEMission, 20, kPacks, {}); }

const GalleryEntry kFood("Pop_QTEFood", [](Driver& driver) {
  OpenFood();
  driver.Wait(1.5);
});

// Start has to be tapped before the wait, because the wait is there to let the round run for a
// while.
const GalleryEntry kFoodPlaying("Pop_QTEFood_Playing", [](Driver& driver) {
  OpenFood();
  driver.Tap("Pop_QTEFood/Start");
  driver.Wait(2.5);
});

// Takes the same steps as the playing entry, with a wait of 40 instead of 2.5. A round made longer
// than that wait would still be running when this entry finishes.
const GalleryEntry kFoodEnded("Pop_QTEFood_Result", [](Driver& driver) {
  OpenFood();
  driver.Tap("Pop_QTEFood/Start");
  driver.Wait(40);
});

const std::vector<std::string> kRooms{"LiveRoom_1001", "LiveRoom_1002", "LiveRoom_1003", "LiveRoom_1004"};

void OpenHotel() { QTESmallGameStartHelper::StartQTELive(Source::QTEMission, "Role_Host", 10, {}, kRooms); }

const GalleryEntry kHotel("Pop_QTELive", [](Driver& driver) {
  OpenHotel();
  driver.Wait(1.5);
});

const GalleryEntry kHotelPlaying("Pop_QTELive_Playing", [](Driver& driver) {
  OpenHotel();
  driver.Tap("Pop_QTELive/Start");
  driver.Wait(2);
});

const GalleryEntry kHotelEnded("Pop_QTELive_Result", [](Driver& driver) {
  OpenHotel();
  driver.Tap("Pop_QTELive/Start");
  driver.Wait(40);
});

void OpenSinging() { QTESmallGameStartHelper::StartSingQTE(Source::QTEMission, "Role_Host", 10, {}); }

const GalleryEntry kSinging("Pop_QTESing", [](Driver& driver) {
  OpenSinging();
  driver.Wait(1.5);
});

// The hold comes last with no wait after it, so the entry finishes on what the hold leaves on the
// screen.
const GalleryEntry kSingingPlaying("Pop_QTESing_Playing", [](Driver& driver) {
  OpenSinging();
  driver.Tap("Pop_QTESing/Start");
  driver.Wait(5);
  driver.Hold("Pop_QTESing/TapPad", 1);
});

const GalleryEntry kSingingEnded("Pop_QTESing_Result", [](Driver& driver) {
  OpenSinging();
  driver.Tap("Pop_QTESing/Start");
  driver.Wait(30);
});

void OpenShop() { QTESmallGameStartHelper::StartQTEShop(Source::QTEMission, "Role_Host", 10, {}, std::nullopt); }

const GalleryEntry kShop("Pop_QTEShop", [](Driver& driver) {
  OpenShop();
  driver.Wait(1.5);
});

// The drag is vertical: x stays at 320 while y goes from 110 to 260. It uses fixed coordinates,
// not a node path as the taps do, so it does not follow a change of layout.
const GalleryEntry kShopPlaying("Pop_QTEShop_Playing", [](Driver& driver) {
  OpenShop();
  driver.Tap("Pop_QTEShop/Start");
  driver.Drag(Vector2(320, 110), Vector2(320, 260), 1.6);
  driver.Wait(0.3);
});

const GalleryEntry kShopEnded("Pop_QTEShop_Result", [](Driver& driver) {
  OpenShop();
  driver.Tap("Pop_QTEShop/Start");
  driver.Wait(40);
});

// Customer and spot are the first of their lists, so reordering either list changes what the quiz
// entries show.
void OpenQuiz() {
  const auto customer = GameDataMgr::CustomerCfgs()->datas.at(0);
  Pop_RecommendSpot::Open(
      Pop_RecommendSpotOpenArgs{customer->ID, Tuning<WorldMapTuning>()->DefaultSignRoute.at(0), "Hall_Desk1", 2});
}

const GalleryEntry kQuiz("Pop_RecommendSpot", [](Driver& driver) {
  OpenQuiz();
  driver.Wait(1);
});

// The spot is picked before Recommend is tapped, and the wait ahead of both gives the popup time
// to settle.
const GalleryEntry kQuizLater("Pop_RecommendSpot_Picked", [](Driver& driver) {
  OpenQuiz();
  driver.Wait(1);
  driver.Tap("Pop_RecommendSpot/Spot3");
  driver.Tap("Pop_RecommendSpot/Recommend");
  driver.Wait(0.5);
});

// No spot is tapped, so the quiz is left to run out by itself. The wait of 19 has to outlast its
// time limit.
const GalleryEntry kQuizEnded("Pop_RecommendSpot_TimeUp", [](Driver& driver) {
  OpenQuiz();
  driver.Wait(19);
});

}  // namespace
