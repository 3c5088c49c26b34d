#pragma once

#include <tsl/ordered_map.h>

// A hash map that keeps insertion order. Iteration is read-only: write through `map[key]` or `iterator.value()`.
template <class Key, class Mapped>
using OrderedMap = tsl::ordered_map<Key, Mapped>;
