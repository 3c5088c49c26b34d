#pragma once

#include "core/MathTools.h"

// Random picks from lists. For a weighted pick the elements, or what they point to, have a GetWeight (see IWeight).

// A seed for a generator of one's own, drawn from the game's shared source so that a seeded run repeats.
int GetRandomSeed();
inline int Range(RandomSource& generator, int min, int max) { return generator.Range(min, max); }
inline float Range(RandomSource& generator, float min, float max) { return generator.Range(min, max); }

// A whole number from the smaller of two number texts up to, but without, the larger.
int _RandStr2Int(const std::vector<std::string>& bounds);
float _RandStr2Float(const std::vector<std::string>& bounds);

// An index drawn by weight. A weight of 0 is only drawn when all are, and then it is the first.
size_t PickIndexByWeight(const std::vector<int>& weights);

template <class T>
std::vector<int> WeightsOf(const std::vector<T>& list) {
  std::vector<int> weights;
  for (const T& element : list) {
    if constexpr (requires { element.GetWeight(); }) {
      weights.push_back(element.GetWeight());
    } else {
      weights.push_back(element->GetWeight());
    }
  }
  return weights;
}

// One element; the type's empty value for an empty list.
template <class T>
T _GetRandElement(const std::vector<T>& list) {
  return list.empty() ? T() : list[Random::Range(0, static_cast<int>(list.size()))];
}

// Up to `num` elements that differ from each other. A draw that is already taken gives way to the next free one.
template <class T>
std::vector<T> _GetRandElement(const std::vector<T>& list, int num) {
  std::vector<T> picks;
  const int count = static_cast<int>(list.size());
  const auto taken = [&](int index) { return std::find(picks.begin(), picks.end(), list[index]) != picks.end(); };
  while (std::ssize(picks) < std::min(num, count)) {
    const int drawn = Random::Range(0, count);
    int step = 0;
    while (step < count && taken((drawn + step) % count)) ++step;
    if (step == count) break;
    picks.push_back(list[(drawn + step) % count]);
  }
  return picks;
}

// The same, and the picks leave the list.
template <class T>
std::vector<T> _GetRandElementAndRemove(std::vector<T>& list, int num = 1) {
  std::vector<T> picks = _GetRandElement(list, num);
  for (const T& pick : picks) list.erase(std::find(list.begin(), list.end(), pick));
  return picks;
}

// The type's empty value for an empty list.
template <class T>
T _GetRandElementByWeight(const std::vector<T>& list) {
  return list.empty() ? T() : list[PickIndexByWeight(WeightsOf(list))];
}

// `count` picks, each from the whole list.
template <class T>
std::vector<T> _GetRandElementByWeight(const std::vector<T>& list, int count) {
  std::vector<T> picks;
  const std::vector<int> weights = WeightsOf(list);
  while (!list.empty() && std::ssize(picks) < count) picks.push_back(list[PickIndexByWeight(weights)]);
  return picks;
}

// Up to `num` picks, none twice. The caller's list stays as it is.
template <class T>
std::vector<T> _GetRandElementByWeightAndRemove(std::vector<T> list, int num = 1) {
  std::vector<T> picks;
  while (!list.empty() && std::ssize(picks) < num) {
    const auto pick = list.begin() + PickIndexByWeight(WeightsOf(list));
    picks.push_back(*pick);
    list.erase(pick);
  }
  return picks;
}
