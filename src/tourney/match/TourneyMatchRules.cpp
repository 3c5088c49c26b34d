/*
 * Decides turn order, winner and station stops from the numbers in the two sides' records and the
 * list of stations. StartActionPoints and HandOver give out the points that NextTurn reads.
 * HasReached is the one test behind every station question, so stops and car positions agree.
 * HandOver is the only function here that changes a record.
 */
#include "tourney/match/TourneyMatchRules.h"

namespace TourneyMatchRules {

// The calls for the two sides complement each other, so one side starts with 2 and the other with
// 0. Scores 5 and 5 give the player 2; scores 5 and 7 give the enemy 2.
int64_t StartActionPoints(bool isEnemy, int64_t selfScore, int64_t enemyScore) {
  if (isEnemy) return enemyScore > selfScore ? 2 : 0;
  return selfScore < enemyScore ? 0 : 2;
}

Turn NextTurn(const TourneySideUserDataArgs& self, const TourneySideUserDataArgs& enemy) {
  if (enemy.actionPoint() >= 1) return Turn::Enemy;
  if (self.actionPoint() >= 1) return Turn::Self;
  return Turn::None;
}

void HandOver(TourneySideUserDataArgs& current, TourneySideUserDataArgs& other) {
  if (current.actionPoint() < 1) other.SetActionPoint(2);
}

ETourneyRoundResult Decide(const TourneySideUserDataArgs& self, const TourneySideUserDataArgs& enemy) {
  if (enemy.GetTargetProgress() >= 1) return ETourneyRoundResult::Lost;
  if (self.GetTargetProgress() >= 1) return ETourneyRoundResult::Won;
  return ETourneyRoundResult::Undecided;
}

// Three stations lie at 0.25, 0.5 and 0.75. Dividing by count + 1 keeps the last one short of the
// finish at 1.
bool HasReached(float progress, size_t index, size_t count) {
  return progress >= static_cast<float>(index + 1) / static_cast<float>(count + 1);
}

Shared<TourneyStationUserDataArgs> NextStation(const TourneyInRaceRoundUserDataArgs::Stations& stations, float progress,
                                               bool isEnemy) {
  // List order decides, so stations passed in one leap are served one per call. At progress 0.6 of
  // three, station 0 comes first, and station 1 once 0 is marked.
  for (size_t i = 0; i < stations.size(); ++i) {
    const auto& station = stations[i];
    const bool visited = isEnemy ? station->enemyIsTrriger() : station->selfIsTrriger();
    if (!visited && HasReached(progress, i, stations.size())) return station;
  }
  return nullptr;
}

int LastStation(const TourneyInRaceRoundUserDataArgs::Stations& stations, float progress) {
  int last = -1;
  for (size_t i = 0; i < stations.size(); ++i) {
    if (HasReached(progress, i, stations.size())) last = static_cast<int>(i);
  }
  return last;
}

int CarPosition(const TourneyInRaceRoundUserDataArgs::Stations& stations, float own, float other) {
  // Cars between the same two stations count as level: with three stations 0.3 and 0.45 give 0,
  // while 0.3 and 0.55 give -1.
  if (LastStation(stations, own) == LastStation(stations, other)) return 0;
  return own < other ? -1 : 1;
}

}  // namespace TourneyMatchRules
