/*
 * Looks up cups, rounds and rival agencies, and works out how many pieces a guide must clear.
 * Table-wide queries first find the cup through ExpectCup, then pass the question to the cup,
 * which passes it on to the round where needed. A missing cup or round is logged where the chain
 * breaks and comes back as null, or as 0 for a target, so callers must handle both.
 */
#include "tourney/model/TourneyCfgs.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/MathTools.h"

REGISTER_TABLE(TourneyCfgs, 190)

namespace {

constexpr char kTag[] = "DataError";

}  // namespace

// With A = 100, B = 8 and C = 5, a value of 40 leaves 60 points, and 60 / 8 = 7.5 rounds up to 8.
// A value of 90 gives 1.25, so 2, which C lifts to 5. A value above A gives zero or less, and a
// positive C then decides.
int64_t TourneyRoundCfgs::GetPropertyEliminateTarget(int64_t propertyValue) const {
  const float pointsPerPiece = ToFloat(TargetArgB);
  const float least = ToFloat(TargetArgC);
  const float missingPoints = ToFloat(TargetArgA) - static_cast<float>(propertyValue);
  // A B of zero or less can't be divided by meaningfully, so the result counts as 0 and is left to
  // the minimum.
  const int64_t target = pointsPerPiece > 0 ? CeilToLong(missingPoints / pointsPerPiece) : 0;
  return least > static_cast<float>(target) ? CeilToLong(least) : target;
}

Shared<TourneyRoundCfgs> TourneyCfgsItem::GetTourneyRoundCfg(int64_t order) const {
  // Matches the Order field, not the position in RoundCfgs.
  const auto found = FindFirst(RoundCfgs, [&](const auto& round) { return round->Order == order; });
  if (!found) Log::e(kTag, MString::Format("Id为:{0}的大奖赛未查询到第{1}轮的小组赛配置数据", ID, order));
  return found;
}

Shared<TourneyRoundCfgs> TourneyCfgsItem::GetTourneyRoundCfg(const std::string& roundId) const {
  const auto found = FindFirst(RoundCfgs, [&](const auto& round) { return round->ID == roundId; });
  if (!found) Log::e(kTag, "Id为:" + ID + "的大奖赛未查询到ID:" + roundId + "的小组赛配置数据");
  return found;
}

std::vector<Shared<TourneyRoundCfgs>> TourneyCfgsItem::GetRoundsInOrder() const {
  // Sorts a copy, so RoundCfgs keeps its own sequence; the rows themselves are shared, not copied.
  // The stable sort leaves rounds with equal Order as they stood.
  auto rounds = RoundCfgs;
  std::ranges::stable_sort(rounds, {}, [](const auto& round) { return round->Order; });
  return rounds;
}

Shared<TourneyRoundCfgs> TourneyCfgsItem::GetFinalRoundCfg() const { return _Last(GetRoundsInOrder()); }

// Returns null for an unknown id without logging, unlike the round lookups, so it also serves as a
// plain test of whether the agency exists.
Shared<TourneyEnemyTACfgs> TourneyCfgsItem::GetTargetEnemyTACfg(const std::string& agencyId) const {
  return FindFirst(EnemyTACfgs, [&](const auto& agency) { return agency->ID == agencyId; });
}

// An unknown round gives 0, which the caller can't tell from a computed target of 0.
int64_t TourneyCfgsItem::GetPropertyEliminateTarget(const std::string& roundId, int64_t propertyValue) const {
  const auto round = GetTourneyRoundCfg(roundId);
  return round ? round->GetPropertyEliminateTarget(propertyValue) : 0;
}

bool TourneyCfgsItem::CheckCanSchedule() const {
  if (!TourneyTAStorePools.empty() && !EnemyTACfgs.empty()) return true;
  Log::e(kTag, ID + " cannot be played: it needs at least one venue and one rival agency");
  return false;
}

// For callers to whom a missing cup is an error. Code that merely asks whether a cup exists uses
// GetConfig directly and adds no such log entry.
Shared<TourneyCfgsItem> TourneyCfgs::ExpectCup(const std::string& tourneyId) const {
  const auto cup = GetConfig(tourneyId);
  if (!cup) Log::e(kTag, "未查询到ID为:" + tourneyId + "的大奖赛配置数据");
  return cup;
}

Shared<TourneyRoundCfgs> TourneyCfgs::GetTargetTourneyRoundCfg(const std::string& tourneyId, int64_t order) const {
  const auto cup = ExpectCup(tourneyId);
  return cup ? cup->GetTourneyRoundCfg(order) : nullptr;
}

Shared<TourneyRoundCfgs> TourneyCfgs::GetTargetTourneyRoundCfg(const std::string& tourneyId,
                                                               const std::string& roundId) const {
  const auto cup = ExpectCup(tourneyId);
  return cup ? cup->GetTourneyRoundCfg(roundId) : nullptr;
}

int64_t TourneyCfgs::GetPropertyEliminateTarget(const std::string& tourneyId, const std::string& roundId,
                                                int64_t propertyValue) const {
  const auto cup = ExpectCup(tourneyId);
  return cup ? cup->GetPropertyEliminateTarget(roundId, propertyValue) : 0;
}
