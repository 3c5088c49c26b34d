/*
 * Advances one 64-bit state by a fixed step per draw and mixes it into bits, from which the other
 * draws are made.
 */
#include "engine/base/Random.h"

RandomSource::RandomSource() : m_State(Random::Source().NextBits()) {}

// SplitMix64.
uint64_t RandomSource::NextBits() {
  uint64_t bits = m_State += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
double RandomSource::Value() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

int RandomSource::Range(int min, int max) { return static_cast<int>(Range(int64_t{min}, int64_t{max})); }

int64_t RandomSource::Range(int64_t min, int64_t max) {
  if (max <= min) return min;
  // Unsigned, as the distance may exceed int64_t. From -3 to 2 the span is 5; bits of 7 leave 2,
  // giving -1.
  const uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
  return static_cast<int64_t>(static_cast<uint64_t>(min) + NextBits() % span);
}

float RandomSource::Range(float min, float max) {
  return min + (max - min) * (static_cast<float>(NextBits() >> 40) * 0x1p-24f);
}

RandomSource& Random::Source() {
  static RandomSource source(1);
  return source;
}
