#pragma once

#include "ui/screens/Pop_CommonTip.h"

// Asks the player what becomes of a saved agency that the save key cannot open: quit, and nothing is written, or
// start anew, and the unreadable saves are set aside. When an agency saved earlier under this key was set aside, the
// second answer brings it back instead, and the dialog says so.
namespace LockedSaveDialog {
Ref<Pop_CommonTip> Open(bool bringsBack, Pop_CommonTip::Answer quit, Pop_CommonTip::Answer setAside);
// Tells the player that the game has no save key, and so can neither read nor keep an agency; its one answer quits.
Ref<Pop_CommonTip> OpenKeyMissing(Pop_CommonTip::Answer quit);
}  // namespace LockedSaveDialog
