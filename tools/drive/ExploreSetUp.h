#pragma once

#include "engine/Engine.h"

class ExploreGrid;
class Window_ExploreGame;

// The cell a player would tap next: one with something on it that the guide can reach and pay for, else the first
// shown tile it can pay for; none while the guide walks or a popup is open, or when nothing is left.
OptionalRef<ExploreGrid> ExploreStepTarget(const Ref<Window_ExploreGame>& window);
