#pragma once

#include <cstdint>

// A small generator that gives the same draws for a seed on every machine.
class RandomSource {
 public:
  RandomSource();  // Seeded from the game's shared source.
  explicit RandomSource(uint64_t seed) : m_State(seed) {}

  uint64_t NextBits();
  // In [0, 1).
  double Value();
  // From `min` up to but without `max`; `min` when the range is empty.
  int Range(int min, int max);
  int64_t Range(int64_t min, int64_t max);
  float Range(float min, float max);

 private:
  uint64_t m_State;
};

// The game's shared source of chance, seeded by the Host. Main thread only.
class Random {
 public:
  static RandomSource& Source();
  static void Seed(uint64_t seed) { Source() = RandomSource(seed); }

  static float Value() { return Source().Range(0.0f, 1.0f); }
  static int Range(int min, int max) { return Source().Range(min, max); }
  static int64_t Range(int64_t min, int64_t max) { return Source().Range(min, max); }
  static float Range(float min, float max) { return Source().Range(min, max); }
};
