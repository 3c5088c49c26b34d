#pragma once

#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "data/player/ActionCounter.h"

// How a kind of action moves a goal. Each feature gives the rules of the kinds it raises, from its own file:
//
//   REGISTER_ACTION_KINDS({Kind::CleanGarbageCount, [](auto&, int64_t) { return Count(On(E::OnCleanGarbage_NoArgs));
//   }})
//
// The kinds are looked up by number; a kind without a rule moves nothing.
namespace ActionRules {

// What moves a goal: it listens for the observer, and reports how much each event that matters counts for.
using Trigger = std::function<void(const Object& owner, std::function<void(int64_t amount)> report)>;
// The present value of a total or a state; nothing leaves the progress as it is.
using Reading = std::function<std::optional<int64_t>()>;

// A goal adds up what its triggers report or, if it has a reading, takes that at the start and on every report.
struct Rule {
  std::vector<Trigger> triggers;
  Reading reading;
};

// The rule of a kind for a goal's target id and amount.
using Make = Rule (*)(const std::string& id, int64_t target);

struct Kinds {
  struct Entry {
    template <class Kind>
    Entry(Kind kind, Make make) : number(static_cast<int>(kind)), make(make) {}
    int number;
    Make make;
  };
  Kinds(std::initializer_list<Entry> entries);
};

// Null for a kind that no feature gave.
Make Find(int kind);

inline Rule Count(Trigger trigger) { return {{std::move(trigger)}, nullptr}; }
inline Rule State(Trigger trigger, Reading reading) { return {{std::move(trigger)}, std::move(reading)}; }
template <class T>
Rule Total(Trigger trigger, const ActionCounter<T>& counter) {
  return State(std::move(trigger), [counter] { return counter.Get(); });
}

// Triggers.
Trigger On(const EventOf<>& event);
// `measure` gives the event's amount, or whether it counts; 0 and false are not reported.
template <class Payload>
Trigger On(const EventOf<Payload>& event, std::function<int64_t(const Payload&)> measure) {
  return [=](const Object& owner, auto report) {
    MEventCentre::AddListener<Payload>(&owner, event, Bind(&owner, [=](const Payload& payload) {
      if (const int64_t amount = measure(payload)) report(amount);
    }));
  };
}
Trigger OnText(const EventOf<OnCommonStringArgs>& event, std::function<int64_t(const std::string&)> measure);
Trigger OnText(const EventOf<OnCommonStringArgs>& event, std::string wanted);
Trigger OnAnyText(const EventOf<OnCommonStringArgs>& event);
Trigger OnAmount(const EventOf<OnCommonStringArgs>& event);
Trigger OnGoods(std::string goodsId, std::function<int64_t(int64_t change)> measure);

inline std::optional<int64_t> ValueIf(bool holds, int64_t value) { return holds ? std::optional(value) : std::nullopt; }

}  // namespace ActionRules

#define REGISTER_ACTION_KINDS(...) \
  const ActionRules::Kinds kActionKinds { __VA_ARGS__ }
