/*
 * Checks the rules of the contest as plain functions, without a window. Tally turns the rounds so
 * far into an outcome using the wins that NeedWins asks for, and Duel settles one round, with a
 * counter that the caller carries through the whole game.
 */
#include "engine/base/Random.h"
#include "minigames/openup/model/OpenUpRules.h"

namespace {

using OpenUpRules::Outcome;
// One-letter names let the tables below show a game as a row of letters.
constexpr int o = OpenUpRules::kNotPlayed;
constexpr int L = OpenUpRules::kLost;
constexpr int W = OpenUpRules::kWon;

TEST(OpenUpRulesTest, HalfTheRoundsRoundedUpDecide) {
  struct Case {
    std::vector<int> rounds;
    Outcome outcome;
  };
  for (const Case& c : {
           Case{{W}, Outcome::Win},
           Case{{L}, Outcome::Lose},
           Case{{o}, Outcome::Undecided},
           // Two rounds: the first decides, the second is never played.
           Case{{W, o}, Outcome::Win},
           Case{{L, o}, Outcome::Lose},
           Case{{W, L, o}, Outcome::Undecided},
           Case{{W, W, o}, Outcome::Win},
           Case{{L, W, L}, Outcome::Lose},
           // Four rounds need two wins, so the third round decides at the latest.
           Case{{W, L, W, o}, Outcome::Win},
           Case{{L, W, L, o}, Outcome::Lose},
           Case{{W, L, o, o}, Outcome::Undecided},
           Case{{W, W, L, L, o}, Outcome::Undecided},
           Case{{W, L, W, L, W}, Outcome::Win},
       }) {
    EXPECT_EQ(OpenUpRules::Tally(c.rounds), c.outcome) << testing::PrintToString(c.rounds);
  }
  // Half rounded up: 3 / 2 = 1.5 gives 2, 5 / 2 = 2.5 gives 3, and 4 / 2 stays 2. Losses are held
  // against the same number.
  EXPECT_EQ(OpenUpRules::NeedWins(3), 2);
  EXPECT_EQ(OpenUpRules::NeedWins(5), 3);
  EXPECT_EQ(OpenUpRules::NeedWins(4), 2);
}

TEST(OpenUpRulesTest, TiesLoseUnlessTheOneTurnOfTheGameFires) {
  struct Case {
    int64_t own, other, percent;
    int turnedBefore;
    int status, turnedAfter;
  };
  // Only a higher value wins outright. Otherwise the percentage decides whether the duel turns:
  // nothing happens at 0 or below, and it is certain from 100 up. A duel that is won anyway leaves
  // the turn unused.
  for (const Case& c : {
           Case{31, 30, 0, 0, W, 0},
           Case{30, 30, 0, 0, L, 0},
           Case{29, 30, 0, 0, L, 0},
           Case{29, 30, -20, 0, L, 0},
           Case{30, 30, 100, 0, W, 1},
           Case{10, 30, 250, 0, W, 1},
           Case{10, 30, 100, 1, L, 1},
           Case{31, 30, 100, 0, W, 0},
       }) {
    // A fresh source for each case keeps the cases independent of their order.
    RandomSource chance(7);
    int turned = c.turnedBefore;
    EXPECT_EQ(OpenUpRules::Duel(c.own, c.other, c.percent, turned, chance), c.status)
        << c.own << " against " << c.other << " at " << c.percent << "%";
    EXPECT_EQ(turned, c.turnedAfter);
  }
}

// Over a game of lost duels at an even chance, the turn comes at most once.
TEST(OpenUpRulesTest, TheTurnFiresOnceAGame) {
  RandomSource chance(3);
  int turned = 0, won = 0;
  // The counter is carried from duel to duel, so the first turn blocks all later ones.
  for (int duel = 0; duel < 50; ++duel) won += OpenUpRules::Duel(1, 2, 50, turned, chance) == W;
  EXPECT_EQ(won, 1);
  EXPECT_EQ(turned, 1);
}

}  // namespace
