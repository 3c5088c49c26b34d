#pragma once

#include "drive/content/ContentCheck.h"

// The rows of a list count up from `first` in their `key`, without gaps.
inline void RequireCounting(ContentCheck& check, const Cell& list, std::string_view key, int first = 1) {
  check.Require(list.Count() > 0, list, "needs at least one row");
  for (const Cell& row : list.Items()) {
    check.Require(row[key].Number() == first, row[key], fmt::format("must be {}", first));
    ++first;
  }
}

// The total of one kind of effect, anywhere below `cell`.
inline double EffectTotal(const Cell& cell, std::string_view kind) {
  double total = 0;
  for (const Cell& effect : cell.All("Affects")) {
    if (effect["Type"].Text() == kind) total += effect["Value"].At(0).Number();
  }
  return total;
}

// What a list of conditions asks for of one numeric kind; 0 when it asks nothing.
inline double Demanded(const Cell& conditions, std::string_view kind) {
  return conditions.Find("Type", kind)["Value"].At(0).Number();
}
