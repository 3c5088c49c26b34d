// What the player is told when the game cannot be saved, or part of a save cannot be read.

#include "app/saves/DamagedSaveNotice.h"
#include "app/saves/LockedSaveDialog.h"
#include "drive/gallery/Gallery.h"
#include "ui/screens/Pop_CommonTip.h"

namespace {

// The popup is filled in directly here, and RefreshUI ends the chain once the texts and the action
// are set. Put any further setter before it.
const GalleryEntry kSaveFailed("Pop_CommonTip_SaveFailed", [](Driver&) {
  Pop_CommonTip::Open()
      ->SetTitle("SaveFailed_UI_1001")
      .SetContent("SaveFailed_UI_1002")
      .SetAgreenButtonTxt("Common_1003")
      .SetAgreenAction(&Pop_CommonTip::Dismiss)
      .RefreshUI();
});

// Both callbacks only dismiss the popup, so either choice closes it and does nothing to a save.
const GalleryEntry kSaveLocked("Pop_CommonTip_SaveLocked", [](Driver&) {
  LockedSaveDialog::Open(false, &Pop_CommonTip::Dismiss, &Pop_CommonTip::Dismiss);
});

// Differs from the entry above only in the first argument, true instead of false; keep the two in
// step.
const GalleryEntry kSaveLockedBringsBack("Pop_CommonTip_SaveLockedBringsBack", [](Driver&) {
  LockedSaveDialog::Open(true, &Pop_CommonTip::Dismiss, &Pop_CommonTip::Dismiss);
});

const GalleryEntry kSaveKeyMissing("Pop_CommonTip_SaveKeyMissing",
                                   [](Driver&) { LockedSaveDialog::OpenKeyMissing(&Pop_CommonTip::Dismiss); });
const GalleryEntry kSaveDamaged("Pop_CommonTip_SaveDamaged",
                                [](Driver&) { DamagedSaveNotice::Open(&Pop_CommonTip::Dismiss); });

}  // namespace
