#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

// The bounds of every number that a saved record loads, whatever its field: what a damaged or edited save may hold
// is brought within them before the record's own ClampLoaded sees it, so no sum of a few loaded numbers, nor a loaded
// number times a percentage or any factor below 9000, can overflow.
//
// A loaded number is at least 0: the game writes none below it, as every count, level, index, time, amount and
// effect it keeps starts at 0 and only an enumeration names a value below it. An enumeration must be one of its
// members. A floating-point number must be finite. What a freshly built record or entry holds is no damage, whatever
// it is: the game writes it of a part not yet set up, and a saved text that lacks a member leaves it so.
namespace LoadedBounds {

// The most that a loaded 64-bit number or floating-point number may be: beyond any count, amount or time in seconds
// that a game reaches, and ten thousand times below the largest 64-bit number.
inline constexpr int64_t kMost = 1'000'000'000'000'000;
// The same for a field of 32 bits, two hundred times below the largest such number.
inline constexpr int64_t kMostNarrow = 10'000'000;

// Called for each number brought within its bounds, with the path of its field and what became of it.
using Note = std::function<void(const std::string& path, const std::string& what)>;

// Brings every number of `value`, however deep, within its bounds, but leaves one that equals what the same record as
// its constructor leaves it holds in its place. `fresh` gives that record, and is called only when some number lies
// beyond its bounds; the record is changed, as what it lacks in the place of an entry of `value` is built anew in it.
void Keep(Value value, const std::function<Value()>& fresh, const Note& note);

// A text that holds a whole number, as the temporary record keeps its counters and times: brought within 0 and
// kMost. Other texts are left as they are. True when it changed.
bool KeepText(std::string& text);

}  // namespace LoadedBounds
