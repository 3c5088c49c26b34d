/*
 * Looks up states, tests conditions, and finds the curves of a state that run in step. SharePlaces
 * compares them through KeepsTimeWith, so that Poser can work out one place for many curves. It
 * needs the state's full list of curves, and must run again if that changes.
 */
#include "engine/animation/AnimatorGraph.h"

bool AnimationCurve::KeepsTimeWith(const AnimationCurve& other) const {
  // The first key's ease is that of a way never gone.
  const auto sameKey = [](const Key& a, const Key& b) { return a.at == b.at && a.ease == b.ease; };
  return delay == other.delay && seconds == other.seconds && loop == other.loop && keys.size() == other.keys.size() &&
         !keys.empty() && keys.front().at == other.keys.front().at &&
         std::equal(keys.begin() + 1, keys.end(), other.keys.begin() + 1, sameKey);
}

void AnimatorState::SharePlaces() {
  timings.clear();
  for (size_t i = 0; i < curves.size(); ++i) {
    AnimationCurve& curve = curves[i];
    curve.placedBy = -1;
    // Stops at the first match, so a lender never borrows its own place. Curves past the first
    // kLenders can borrow but not lend.
    for (size_t lender = 0; lender < std::min<size_t>(i, AnimationCurve::kLenders) && curve.placedBy < 0; ++lender) {
      if (curve.KeepsTimeWith(curves[lender])) curve.placedBy = static_cast<int>(lender);
    }
    // Not limited to kLenders. A curve without keys matches nothing, so it gets a timing of its
    // own.
    const auto kept = std::ranges::find_if(timings, [&](int first) { return curve.KeepsTimeWith(curves[first]); });
    curve.timing = static_cast<int>(kept - timings.begin());
    if (kept == timings.end()) timings.push_back(static_cast<int>(i));
  }
}

bool AnimatorTransition::Condition::Holds(float actual) const {
  // clang-format off
  switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::Greater: return actual > value;
    case Test::Less: return actual < value;
    case Test::AtLeast: return actual >= value;
    case Test::AtMost: return actual <= value;
  }
  // clang-format on
  return false;
}

int AnimatorGraph::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}
