#pragma once

#include "engine/Engine.h"

class ExploreGrid;
class Window_ExploreGame;

// What a tap on the cell would do now: nothing (it is hidden, or out of the guide's reach or pools), pick up what lies
// uncovered there, or open a shown tile.
enum class ExploreStep { None, PickUp, OpenTile };
ExploreStep ExploreStepOnto(const Ref<Window_ExploreGame>& window, const Ref<ExploreGrid>& cell);

// The cell a player would tap next: one with something on it that the guide can reach and pay for, else the first
// shown tile it can pay for; none while the guide walks or a popup is open, or when nothing is left.
OptionalRef<ExploreGrid> ExploreStepTarget(const Ref<Window_ExploreGame>& window);
