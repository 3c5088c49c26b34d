#pragma once

#include "core/IWeight.h"
#include "engine/Engine.h"

ENUM(MathOperator, Add = 10, Release = 20, Mul = 30, Div = 40, SetValue = 1000, Reset = 2000)

// Float to integer, truncating, and defined for every input: NaN is 0 and what does not fit is the nearest limit.
int TruncToInt(double value);
int64_t TruncToLong(double value);
inline int CeilToInt(double value) { return TruncToInt(std::ceil(value)); }
inline int64_t FloorToLong(double value) { return TruncToLong(std::floor(value)); }
inline int64_t CeilToLong(double value) { return TruncToLong(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncToInt(std::nearbyint(value)); }
inline int64_t RoundToLong(double value) { return TruncToLong(std::nearbyint(value)); }

namespace MathTools {

// Both operands count as positive. An addition that would overflow is dropped, giving `a`; a release may go below 0.
// The other operators go through double precision and stop at the largest value; 0 / 0 throws std::overflow_error.
int64_t Calculate(int64_t a, int64_t b, MathOperator op, int64_t defaultValue = 0);
double CalculateReal(double a, double b, MathOperator op, double defaultValue = 0);

// For two doubles or two ints. Mixed integer operands take the 64-bit form.
template <class T>
  requires std::is_same_v<T, double> || std::is_same_v<T, int>
T Calculate(T a, T b, MathOperator op, std::type_identity_t<T> defaultValue = 0) {
  const double result = CalculateReal(a, b, op, defaultValue);
  return std::is_same_v<T, int> ? TruncToInt(result) : result;
}

bool CheckResultWillOverflow(int64_t a, int64_t b, MathOperator op);

inline int64_t Clamp(int64_t a, int64_t min, int64_t max) { return std::min(std::max(a, min), max); }
// True with the given chance, from 0 to 1.
bool Simulation(float successRate);

// An index drawn by weight. Throws for an empty list.
size_t ChooseIndex(const std::vector<int>& weights);

// The lists below hold pointers to IProbChooseable items.
template <class T>
size_t ChooseIndexByPow(const std::vector<T>& list) {
  std::vector<int> weights;
  for (const T& item : list) weights.push_back(item->GetPow());
  return ChooseIndex(weights);
}

template <class T>
T ChooseDataByWeight(const std::vector<T>& list) {
  return list[ChooseIndexByPow(list)];
}

// `count` distinct items, at most 200; nothing when the list is too short.
template <class T>
std::optional<std::vector<T>> ChooseDataByWeight(std::vector<T> list, int count) {
  constexpr int kMaxDraws = 200;
  if (count == std::ssize(list)) return list;
  if (count > std::ssize(list)) {
    LogError("随机数量小于想要获得的数量");
    return std::nullopt;
  }
  std::vector<T> picks;
  while (std::ssize(picks) < std::min(count, kMaxDraws)) {
    const auto pick = list.begin() + ChooseIndexByPow(list);
    picks.push_back(*pick);
    list.erase(pick);
  }
  return picks;
}

// Picks with replacement until `result` holds `needCount`; an item whose group is full leaves the pool instead.
// False when the pool runs empty.
template <class T>
bool ChooseDataByWeightAndLimit(std::vector<T> list, int needCount, std::vector<T>& result) {
  std::map<std::string, int> picksByGroup;
  while (std::ssize(result) < needCount) {
    if (list.empty()) return false;
    const auto pick = list.begin() + ChooseIndexByPow(list);
    if (int& picks = picksByGroup[(*pick)->GetKey()]; picks < (*pick)->GetMax()) {
      ++picks;
      result.push_back(*pick);
    } else {
      list.erase(pick);
    }
  }
  return true;
}

// `needCount` distinct entries, each as likely as any other; the whole list when it has no more.
template <class T>
std::vector<T> RandSelect(std::vector<T> list, int needCount) {
  if (needCount >= std::ssize(list)) return list;
  std::vector<T> picks;
  while (std::ssize(picks) < needCount) {
    const auto pick = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    picks.push_back(*pick);
    list.erase(pick);
  }
  return picks;
}

}  // namespace MathTools
