#pragma once

#include "engine/reflection/Enum.h"

// From back to front. Foreground is for bubbles and effects above the scene but below the screens.
ENUM(SortingLayer, Background, Default, Foreground, UI)
