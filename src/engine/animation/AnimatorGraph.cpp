#include "engine/animation/AnimatorGraph.h"

float AnimationCurve::ValueAt(double stateSeconds) const {
  // A constant, such as a held pose, whatever the time.
  if (keys.size() == 1) return keys.front().value;
  double passes = (stateSeconds - delay) / seconds;
  if (loop) passes -= std::floor(passes);
  const auto at = static_cast<float>(passes);
  if (at < keys.front().at) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key &from = keys[i - 1], &to = keys[i];
    if (at < to.at) return from.value + (to.value - from.value) * Eased(to.ease, (at - from.at) / (to.at - from.at));
  }
  return keys.back().value;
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
