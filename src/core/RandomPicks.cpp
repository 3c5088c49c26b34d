/*
 * Draws seeds, bounded whole numbers and weighted indices from the engine's shared random source.
 */
#include "core/RandomPicks.h"

#include <numeric>

#include "core/EngineExtensions.h"
#include "core/Log.h"

int GetRandomSeed() { return static_cast<int>(Random::Source().NextBits()); }

int _RandStr2Int(const std::vector<std::string>& bounds) {
  if (bounds.size() != 2) Log::e(MString::Format("RandStr2Float 遇到长度不为2的数组 {0}", bounds.size()));
  const int first = ToInt(bounds.at(0)), second = ToInt(bounds.at(1));
  return Random::Range(std::min(first, second), std::max(first, second));
}

float _RandStr2Float(const std::vector<std::string>& bounds) { return static_cast<float>(_RandStr2Int(bounds)); }

size_t PickIndexByWeight(const std::vector<int>& weights) {
  std::vector<size_t> lightestFirst(weights.size());
  std::iota(lightestFirst.begin(), lightestFirst.end(), 0);
  std::ranges::stable_sort(lightestFirst, {}, [&](size_t index) { return weights[index]; });

  // Weights {5, 0, 3} are visited as 0, 3, 5: a draw from 0 to 2 gives index 2, and 3 to 7 gives
  // index 0. The sum is 64-bit because several large int weights could overflow an int.
  const int64_t drawn = Random::Range(int64_t{0}, std::accumulate(weights.begin(), weights.end(), int64_t{0}));
  int64_t runningSum = 0;
  for (const size_t index : lightestFirst) {
    runningSum += weights[index];
    if (drawn < runningSum) return index;
  }
  // With no weights at all, at() throws here.
  return lightestFirst.at(0);
}
