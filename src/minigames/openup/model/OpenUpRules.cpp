/*
 * Decides rounds and the whole game from plain numbers.
 */
#include "minigames/openup/model/OpenUpRules.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace OpenUpRules {

// 5 rounds need 3 wins, 4 need 2.
int NeedWins(int rounds) { return static_cast<int>(std::ceil(static_cast<float>(rounds) * 0.5f)); }

int Duel(int64_t own, int64_t other, int64_t loseToWinPct, int& turnedCount, RandomSource& chance) {
  if (own > other) return kWon;
  // The count is tested first, so no chance is drawn once a round was turned.
  if (turnedCount < 1 && chance.Range(0, 100) < loseToWinPct) {
    turnedCount = 1;
    return kWon;
  }
  return kLost;
}

Outcome Tally(const std::vector<int>& roundStatuses) {
  const int need = NeedWins(static_cast<int>(roundStatuses.size()));
  const auto wins = std::ranges::count(roundStatuses, kWon);
  const auto losses = std::ranges::count(roundStatuses, kLost);
  if (wins < need && losses < need) return Outcome::Undecided;
  // With 4 rounds split 2 to 2, the player wins.
  return wins < need ? Outcome::Lose : Outcome::Win;
}

}  // namespace OpenUpRules
