#include "data/save/GameDataSaveHelper.h"
#include "drive/NewGame.h"
#include "drive/gallery/Gallery.h"

void EnterGalleryState(Driver& driver) {
  StartNewGame(driver);
  // The pictures' processes share one data folder.
  GameDataSaveHelper::Stop();
}
