#pragma once

#include <cstddef>

// Asks for an object's memory ahead of its use, so that a pass over many objects scattered on the heap waits for
// several at once rather than for each in turn. It never faults, even on memory since freed.
inline void Prefetch(const void* object, size_t bytes) {
  constexpr size_t kLine = 64;
  const char* start = static_cast<const char*>(object);
  for (size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(start + offset);
}

template <class T>
void Prefetch(const T* object) {
  if (object) Prefetch(object, sizeof(T));
}
