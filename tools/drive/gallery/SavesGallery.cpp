// What the player is told when the game cannot be saved.

#include "drive/gallery/Gallery.h"
#include "ui/screens/Pop_CommonTip.h"

namespace {

const GalleryEntry kSaveFailed("Pop_CommonTip_SaveFailed", [](Driver&) {
  Pop_CommonTip::Open()
      ->SetTitle("SaveFailed_UI_1001")
      .SetContent("SaveFailed_UI_1002")
      .SetAgreenButtonTxt("Common_1003")
      .SetAgreenAction(&Pop_CommonTip::Dismiss)
      .RefreshUI();
});

}  // namespace
