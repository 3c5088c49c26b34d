#pragma once

#include <cstdint>
#include <vector>

class RandomSource;

// How a duel of guides is decided, round by round.
namespace OpenUpRules {

// What a round came to.
inline constexpr int kNotPlayed = 0;
inline constexpr int kLost = 1;
inline constexpr int kWon = 2;

enum class Outcome { Undecided, Win, Lose };

// The wins that take the game: half of the rounds, rounded up.
int NeedWins(int rounds);

// The own guide must be strictly better: a tie loses the round. A lost round may be turned once a game, by the
// service skill's chance in percent; `turnedCount` counts the turns so far and grows when the chance fires.
int Duel(int64_t own, int64_t other, int64_t loseToWinPct, int& turnedCount, RandomSource& chance);

// Undecided while both sides are short of the wins they need; with an even number of rounds the last is never reached.
Outcome Tally(const std::vector<int>& roundStatuses);

}  // namespace OpenUpRules
