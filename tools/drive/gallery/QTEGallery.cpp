// The timed games, waiting, playing and ended, and the spot quiz.
#include "data/GameDataMgr.h"
#include "drive/gallery/Gallery.h"
#include "minigames/qte/QTESmallGameStartHelper.h"
#include "minigames/qte/food/Pop_QTEFood.h"

namespace {

using Source = QTESmallGameStartHelper::EStartResource;

const std::vector<std::string> kPacks{"FoodPack_1001", "FoodPack_1002", "FoodPack_1005"};

void OpenFood() { QTESmallGameStartHelper::StartQTEFood(Source::QTEMission, 20, kPacks, {}); }

const GalleryEntry kFood("Pop_QTEFood", [](Driver& driver) {
  OpenFood();
  driver.Wait(1.5);
});

const GalleryEntry kFoodPlaying("Pop_QTEFood_Playing", [](Driver& driver) {
  OpenFood();
  driver.Tap("Pop_QTEFood/Start");
  driver.Wait(2.5);
});

const GalleryEntry kFoodEnded("Pop_QTEFood_Result", [](Driver& driver) {
  OpenFood();
  driver.Tap("Pop_QTEFood/Start");
  driver.Wait(40);
});

}  // namespace
