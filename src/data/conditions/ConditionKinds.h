#pragma once

#include "data/TextList.h"

// How one kind of condition is tested and put into words. Each feature registers its own kinds from its source file:
//
//   REGISTER_CONDITION_KINDS(
//       {EConditionType::NeedTourneyBestRank, "ConditionText_UI_1018_F2", &HasTourneyRank, &TourneyAndRank});
struct ConditionKind {
  // Null for an unknown kind.
  static const ConditionKind* Find(const std::string& type);
  // False when a kind of that type is already known; the first one stays.
  static bool Register(std::initializer_list<ConditionKind> kinds);

  const char* type;
  const char* languageKey;
  bool (*isMet)(const TextList& values);
  // What fills the text's {0}, {1} and {2}.
  TextList (*textArguments)(const TextList& values);

  // Shared pieces of the kinds.
  static bool InRange(int64_t number, const TextList& values, int lowIndex);
  static TextList NoArguments(const TextList&);
  static TextList First(const TextList& values);
  static TextList FirstAsNumber(const TextList& values);
  static TextList FirstTwo(const TextList& values);
};

#define CONDITION_KINDS_JOIN2(a, b) a##b
#define CONDITION_KINDS_JOIN(a, b) CONDITION_KINDS_JOIN2(a, b)
#define REGISTER_CONDITION_KINDS(...) \
  static const bool CONDITION_KINDS_JOIN(g_ConditionKinds, __LINE__) = ConditionKind::Register({__VA_ARGS__})
