/*
 * Keeps one side's score as two maps by piece type: the targets and what has been cleared towards
 * them. Clearing is capped for its type as it is added, so a surplus of one type cannot stand in
 * for a shortage of another when progress is taken from the totals. New targets start the count
 * again.
 */
#include "tourney/model/TourneySideUserDataArgs.h"

#include "core/Collections.h"

namespace {

int64_t Total(const TourneyEleCounts& counts) {
  int64_t total = 0;
  for (const auto& [type, count] : counts) total += count;
  return total;
}

}  // namespace

void TourneySideUserDataArgs::SetTarget(TourneyEleCounts targets) {
  m_TargetDic = std::move(targets);
  m_EliminateDic.clear();
}

void TourneySideUserDataArgs::AddEliminate(const TourneyEleCounts& cleared) {
  for (const auto& [type, count] : cleared) {
    if (!CheckIsTargetType(type)) continue;
    int& total = m_EliminateDic[type];
    // With a target of 10 and 8 already cleared, adding 5 stores 10, not 13.
    total = std::max(std::min(total + count, m_TargetDic.at(type)), 0);
  }
}

int TourneySideUserDataArgs::GetRemainTarget(ETourneyEleType type) const {
  return std::max(_TryGetValueSafely(m_TargetDic, type) - _TryGetValueSafely(m_EliminateDic, type), 0);
}

TourneyEleCounts TourneySideUserDataArgs::GetRemainTarget() const {
  TourneyEleCounts remaining;
  for (const auto& [type, target] : m_TargetDic) remaining[type] = GetRemainTarget(type);
  return remaining;
}

float TourneySideUserDataArgs::GetTargetProgress() const {
  const int64_t targets = Total(m_TargetDic);
  // Without targets the progress is 0, not a division by zero. Targets of 10 and 10 with 10 and 5
  // cleared give 15 / 20 = 0.75.
  return targets < 1 ? 0 : static_cast<float>(Total(m_EliminateDic)) / static_cast<float>(targets);
}

void TourneySideUserDataArgs::SetGridData(const TourneyGridUserDataArgs& cell) {
  const auto saved = std::ranges::find_if(
      m_GridDataL, [&](const auto& other) { return other.m_X == cell.m_X && other.m_Y == cell.m_Y; });
  if (saved == m_GridDataL.end()) {
    m_GridDataL.push_back(cell);
  } else {
    *saved = cell;
  }
}
