#pragma once

#include <span>

#include "data/effects/Affect.h"

class AffectUserData;

// What one kind of effect changes, and how it is shown.
struct AffectKind {
  // How the amounts of several effects are summed and written.
  enum class Total {
    Whole,         // 12
    WholeAsFloat,  // 12, summed in single precision
    Fraction,      // 1.5
    TwoDecimals,   // 0.50
    Hundredths,    // 50 is written .50
  };

  // Null for a number that is no member.
  static const AffectKind* Find(EAffectType type);
  // Adds the effect to the player's totals.
  void Apply(const TextList& values) const;

  // The feature that keeps the totals gives its kinds, and the record they are added to, from its own file.
  struct Kinds {
    Kinds(std::span<const AffectKind> kinds, AffectUserData& (*record)());
  };

  EAffectType type;
  int textNumber;  // the number in its language keys
  Total total;
  void (*apply)(AffectUserData& record, const TextList& values);
  int valueCount = 1;  // the last of them is the amount
};
