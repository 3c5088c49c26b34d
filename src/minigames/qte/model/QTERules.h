#pragma once

#include <cstdint>
#include <string>

#include "data/TextList.h"

class RandomSource;

// The arithmetic that the timed games share: what an award or a fine is worth, how long a run lasts, and how the
// countdown reads.
namespace QTERules {

// ceil(ratio x base), worked out in single precision as the tables' ratios are.
int64_t AwardStep(float ratio, int64_t baseAmount);
// The counter after an award, or after a fine, which never takes it below 0.
int64_t AddAward(int64_t counter, float ratio, int64_t baseAmount);
int64_t Punish(int64_t counter, float ratio, int64_t baseAmount);

// Drawn from [minimum, maximum) of a two-text setting; 0 for a text that is no number.
float DrawRange(const TextList& range, RandomSource& generator);
// A whole number drawn from [minimum, maximum).
int DrawWholeRange(const TextList& range, RandomSource& generator);

// "13s" for 12.2 seconds, "1s" for the last fraction, "0s" once it is up.
std::string TimerText(float secondsLeft);

}  // namespace QTERules
