/*
 * Does the rounding, clamping and drawing behind the games' counters and clocks. AddAward and
 * Punish both go through AwardStep, so a fine rounds exactly as an award does.
 */
#include "minigames/qte/model/QTERules.h"

#include <algorithm>
#include <cmath>

#include "core/MString.h"
#include "engine/base/Random.h"

namespace QTERules {

int64_t AwardStep(float ratio, int64_t baseAmount) {
  const float product = ratio * static_cast<float>(baseAmount);
  // Rounds up: 0.25 of 10 is 2.5, which gives 3.
  return static_cast<int32_t>(std::ceil(product));
}

int64_t AddAward(int64_t counter, float ratio, int64_t baseAmount) {
  return std::max<int64_t>(0, counter + AwardStep(ratio, baseAmount));
}

int64_t Punish(int64_t counter, float ratio, int64_t baseAmount) {
  // A counter of 2 fined 3 would be -1 and stays at 0.
  return std::max<int64_t>(0, counter - AwardStep(ratio, baseAmount));
}

float DrawRange(const TextList& range, RandomSource& generator) {
  const float low = FloatAt(range, 0), high = FloatAt(range, 1);
  return low + static_cast<float>(generator.Value()) * (high - low);
}

int DrawWholeRange(const TextList& range, RandomSource& generator) {
  return generator.Range(IntAt(range, 0), IntAt(range, 1));
}

std::string TimerText(float secondsLeft) {
  const auto whole = static_cast<int64_t>(std::ceil(std::max(0.0f, secondsLeft)));
  return MString::Format("{0}s", whole);
}

}  // namespace QTERules
