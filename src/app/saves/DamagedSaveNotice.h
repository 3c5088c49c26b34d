#pragma once

#include "ui/screens/Pop_CommonTip.h"

// Tells the player that part of the saved agency could not be read: what could be read was kept, the rest starts
// anew, and the damaged copies are set aside. `ok` runs when the player has read it.
namespace DamagedSaveNotice {
Ref<Pop_CommonTip> Open(Pop_CommonTip::Answer ok);
}
