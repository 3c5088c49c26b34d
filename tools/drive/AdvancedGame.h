#pragma once

#include <cstdint>
#include <limits>

class Driver;

// From an empty data folder to a well-advanced agency, with the street in view and no popup open: the tutorials are
// done, the bag is well filled, and every facility and assistant is at `level`, or at its last one. Out in the world,
// every feature is open and has what it needs: four stores with all their spots signed and their partners signed up,
// a fifth store built with one spot waiting to be opened up and the rest to explore, the last store still to build,
// the collection of guides recruited, a full bus, and the tourney's first cups open.
void StartAdvancedGame(Driver& driver, int64_t level = std::numeric_limits<int64_t>::max());
// The same from the street of a new game; `advance-agency [LEVEL]` in a script.
void AdvanceAgency(Driver& driver, int64_t level = std::numeric_limits<int64_t>::max());

// The first cup of the tourney has been won, every round of it: the state at the end of the whole game.
void WinFirstCup();
