#pragma once

#include "engine/reflection/Enum.h"

// The scene views. A member's name is also the name of the view's class and template.
ENUM(EGameView, View_Main, View_Hall, View_BusTourGroup, View_WordMap, View_Tourney)
