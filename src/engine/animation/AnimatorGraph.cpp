#include "engine/animation/AnimatorGraph.h"

AnimationCurve::Place AnimationCurve::PlaceAt(double stateSeconds) const {
  // A constant, such as a held pose, whatever the time.
  if (keys.size() == 1) return {0, 0};
  double passes = (stateSeconds - delay) / seconds;
  if (loop) passes -= std::floor(passes);
  const auto at = static_cast<float>(passes);
  if (at < keys.front().at) return {0, 0};
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key &from = keys[i - 1], &to = keys[i];
    if (at < to.at) return {static_cast<int>(i), Eased(to.ease, (at - from.at) / (to.at - from.at))};
  }
  return {-1, 0};
}

float AnimationCurve::ValueAt(Place place) const {
  if (place.next == 0) return keys.front().value;
  if (place.next < 0) return keys.back().value;
  const float from = keys[place.next - 1].value, to = keys[place.next].value;
  return from + (to - from) * place.eased;
}

bool AnimationCurve::KeepsTimeWith(const AnimationCurve& other) const {
  // The first key's ease is that of a way never gone.
  const auto sameKey = [](const Key& a, const Key& b) { return a.at == b.at && a.ease == b.ease; };
  return delay == other.delay && seconds == other.seconds && loop == other.loop && keys.size() == other.keys.size() &&
         !keys.empty() && keys.front().at == other.keys.front().at &&
         std::equal(keys.begin() + 1, keys.end(), other.keys.begin() + 1, sameKey);
}

void AnimatorState::SharePlaces() {
  for (size_t i = 0; i < curves.size(); ++i) {
    AnimationCurve& curve = curves[i];
    curve.placedBy = -1;
    for (size_t lender = 0; lender < std::min<size_t>(i, AnimationCurve::kLenders) && curve.placedBy < 0; ++lender) {
      if (curve.KeepsTimeWith(curves[lender])) curve.placedBy = static_cast<int>(lender);
    }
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
