/*
 * Does arithmetic on amounts that stops at the limits of its type, and draws at random by weight.
 * The 64-bit Calculate adds and subtracts in integers, because a double loses single units above
 * 2^53; the other operators go through CalculateReal and return by RoundToLong, where TruncToLong
 * does the limiting.
 */
#include "core/MathTools.h"

#include <limits>
#include <numeric>

#include "core/Log.h"

namespace {

constexpr int64_t kMaxLong = std::numeric_limits<int64_t>::max(), kMinLong = std::numeric_limits<int64_t>::min();

// The smallest int64_t has no positive counterpart, and std::abs of it is undefined, so the
// largest value stands in.
int64_t Magnitude(int64_t value) { return value == kMinLong ? kMaxLong : std::abs(value); }

double RequireNumber(double result) {
  if (std::isnan(result)) throw std::overflow_error("the result is not a number");
  return result;
}

}  // namespace

int64_t TruncToLong(double value) {
  if (std::isnan(value)) return 0;
  // 2^63 is one more than the largest int64_t, and casting a double that does not fit is
  // undefined, so the limit itself is caught here as well.
  if (std::abs(value) >= 0x1p63) return value > 0 ? kMaxLong : kMinLong;
  return static_cast<int64_t>(value);
}

int TruncToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(MathTools::Clamp(TruncToLong(value), Limits::min(), Limits::max()));
}

namespace MathTools {

double CalculateReal(double a, double b, MathOperator op, double defaultValue) {
  a = std::abs(a);
  b = std::abs(b);
  switch (op) {
    case MathOperator::Add:
      return a + b;
    case MathOperator::Release:
      return a - b;
    case MathOperator::Mul:
      return a * b;
    case MathOperator::Div:
      return a / b;
    case MathOperator::SetValue:
      return b;
    case MathOperator::Reset:
      return defaultValue;
  }
  LogWarning(MString::Format("未实现的运算符 {0}", static_cast<int>(op)));
  return a;
}

int64_t Calculate(int64_t a, int64_t b, MathOperator op, int64_t defaultValue) {
  a = Magnitude(a);
  b = Magnitude(b);
  if (op == MathOperator::Add) return CheckResultWillOverflow(a, b, op) ? a : a + b;
  // Neither operand is negative by now, so the difference cannot overflow.
  if (op == MathOperator::Release) return a - b;
  return RoundToLong(RequireNumber(CalculateReal(double(a), double(b), op, double(defaultValue))));
}

bool CheckResultWillOverflow(int64_t a, int64_t b, MathOperator op) {
  int64_t result = 0;
  if (op == MathOperator::Add) return __builtin_add_overflow(a, b, &result);
  if (op == MathOperator::Release) return __builtin_sub_overflow(a, b, &result);
  Log::e("还未处理相关方法");
  return true;
}

bool Simulation(float successRate) { return Random::Range(0.0f, 100.0f) < successRate * 100; }

size_t ChooseIndex(const std::vector<int>& weights) {
  if (weights.empty()) throw std::invalid_argument("随机时发生异常，参数为空");
  // Summed as a double, so large weights cannot overflow an int. With weights 2, 3 and 5, a random
  // value of 0.4 gives 4: that is not below 2, so 2 is taken off, and the remaining 2 is below 3,
  // which picks index 1.
  double remainder = std::accumulate(weights.begin(), weights.end(), 0.0) * Random::Source().Value();
  for (size_t i = 0; i < weights.size(); ++i) {
    if (remainder < weights[i]) return i;
    remainder -= weights[i];
  }
  // Reached when no weight exceeds the remainder, as when all weights are 0.
  return weights.size() - 1;
}

}  // namespace MathTools
