#pragma once

#include "core/Collections.h"
#include "data/effects/Affect.h"

// Look-ups shared by the level lists of facilities, staff, guides, routes and services: rows with a `Level`.
namespace LevelRows {

// The first row of that level, or none.
template <class Row>
Shared<Row> Find(const std::vector<Shared<Row>>& rows, int64_t level) {
  return FindFirst(rows, [&](const auto& row) { return row->Level == level; });
}

template <class Row>
int64_t MaxLevel(const std::vector<Shared<Row>>& rows) {
  int64_t highest = 0;
  for (const auto& row : rows) highest = std::max(highest, row->Level);
  return highest;
}

// The total of one figure over the levels up to and including `level`.
template <class Row>
int64_t SumUpTo(const std::vector<Shared<Row>>& rows, int64_t Row::*figure, int64_t level) {
  int64_t total = 0;
  for (const auto& row : rows) {
    if (row->Level <= level) total += (*row).*figure;
  }
  return total;
}

// Every effect of one kind that the levels up to and including `level` bring.
template <class Row>
std::vector<Affect> AffectsUpTo(const std::vector<Shared<Row>>& rows, const std::string& affectType, int64_t level) {
  std::vector<Affect> affects;
  for (const auto& row : rows) {
    if (row->Level > level) continue;
    for (const Affect& affect : row->Affects) {
      if (affect.Type == affectType) affects.push_back(affect);
    }
  }
  return affects;
}

}  // namespace LevelRows
