#pragma once

#include "engine/reflection/Enum.h"

// The asset bundles, named as their folders in the content.
ENUM(ABNames, character, equip, font, gamedatas, guide, lancher, moregameicon, sounds, travelspoticon, ui,
     view_bustourgroup, view_common, view_hall, view_main, view_tourney, view_wordmap)
