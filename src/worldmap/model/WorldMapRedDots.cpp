// Declares the keys at start-up, so that templates can name them even where no code does.
#include "worldmap/model/WorldMapRedDots.h"
