/*
 * Holds the registry of condition kinds, keyed by type, along with the small argument functions
 * that kinds share. Features add their kinds from static initialisers, and ConditionHelper finds
 * them by a condition's type.
 */
#include "data/conditions/ConditionKinds.h"

#include "data/conditions/EConditionType.h"

namespace {

// A function-local static is built on first use, so registering works in whatever order the source
// files are initialised.
std::map<std::string, ConditionKind>& Kinds() {
  static std::map<std::string, ConditionKind> kinds;
  return kinds;
}

bool Never(const TextList&) { return false; }

REGISTER_CONDITION_KINDS({EConditionType::PleaseWaite, "ConditionText_UI_1009", &Never, &ConditionKind::NoArguments});

}  // namespace

// The pointer stays valid when more kinds are registered, because a map does not move its entries.
const ConditionKind* ConditionKind::Find(const std::string& type) {
  const auto found = Kinds().find(type);
  return found == Kinds().end() ? nullptr : &found->second;
}

bool ConditionKind::Register(std::initializer_list<ConditionKind> kinds) {
  bool allNew = true;
  // emplace stands before && so that a duplicate does not keep the remaining kinds from being
  // added.
  for (const ConditionKind& kind : kinds) allNew = Kinds().emplace(kind.type, kind).second && allNew;
  return allNew;
}

// Both ends belong to the range. With values 7, 2, 5 and lowIndex 1, the numbers 2 to 5 pass.
bool ConditionKind::InRange(int64_t number, const TextList& values, int lowIndex) {
  return LongAt(values, lowIndex) <= number && number <= LongAt(values, lowIndex + 1);
}

TextList ConditionKind::NoArguments(const TextList&) { return {}; }
TextList ConditionKind::First(const TextList& v) { return {TextAt(v, 0)}; }
TextList ConditionKind::FirstAsNumber(const TextList& v) { return {std::to_string(LongAt(v, 0))}; }
TextList ConditionKind::FirstTwo(const TextList& v) { return {TextAt(v, 0), TextAt(v, 1)}; }
