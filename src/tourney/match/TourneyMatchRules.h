#pragma once

#include "tourney/model/TourneyInRaceRoundUserDataArgs.h"

// The rules of a round that hold whatever is on the screen.
namespace TourneyMatchRules {

// The points a side starts with: the better guide moves first, the player on equal scores.
int64_t StartActionPoints(bool isEnemy, int64_t selfScore, int64_t enemyScore);
// Whose turn it is: the enemy whenever it has points, else the player; none when neither has.
enum class Turn { None, Self, Enemy };
Turn NextTurn(const TourneySideUserDataArgs& self, const TourneySideUserDataArgs& enemy);
// At the end of an action a side that has used up its points hands two to the other.
void HandOver(TourneySideUserDataArgs& current, TourneySideUserDataArgs& other);
// Lost when the enemy is through, even if the player is too; won when only the player is; else undecided.
ETourneyRoundResult Decide(const TourneySideUserDataArgs& self, const TourneySideUserDataArgs& enemy);

// Station i of n is reached at progress (i + 1) / (n + 1).
bool HasReached(float progress, size_t index, size_t count);
// The first reached station the side has not stopped at; none when there is none.
Shared<TourneyStationUserDataArgs> NextStation(const TourneyInRaceRoundUserDataArgs::Stations& stations, float progress,
                                               bool isEnemy);
// The last station reached; -1 for none.
int LastStation(const TourneyInRaceRoundUserDataArgs::Stations& stations, float progress);
// Where a car drives beside the other: 0 level, -1 behind, 1 ahead.
int CarPosition(const TourneyInRaceRoundUserDataArgs::Stations& stations, float own, float other);

}  // namespace TourneyMatchRules
