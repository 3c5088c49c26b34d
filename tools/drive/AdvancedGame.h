#pragma once

#include <cstdint>
#include <limits>

class Driver;

// From an empty data folder to a well-advanced agency, with the street in view and no popup open: the tutorials are
// done, the bag is well filled, and every facility and assistant is at `level`, or at its last one.
void StartAdvancedGame(Driver& driver, int64_t level = std::numeric_limits<int64_t>::max());
