#include "drive/UiStage.h"
#include "drive/gallery/Gallery.h"

void EnterGalleryState(Driver& driver) { StartUiStage(); }
