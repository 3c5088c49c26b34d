#include "data/save/GameDataSaveHelper.h"
#include "drive/NewGame.h"
#include "drive/gallery/Gallery.h"
#include "worldmap/hud/WorldMapButtons.h"

void EnterGalleryState(Driver& driver) {
  StartNewGame(driver);
  // The pictures' processes share one data folder.
  GameDataSaveHelper::Stop();
}

void OpenWorldMap(Driver& driver) {
  FBtn_Spot::ClickInvoke();
  driver.Step();
}
