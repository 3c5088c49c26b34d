#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

// What an ".anim" file is read into. Every `place` is "file:line", for messages.

// One animated number. X, Y and Rotation are added to the rest pose and the scales multiply it; the others replace it.
struct AnimatedProperty {
  enum class Kind { X, Y, Rotation, ScaleX, ScaleY, Alpha, Red, Green, Blue, Active, Sprite, Field };

  // What only the eye can tell apart: all but activity and other fields.
  static bool IsLook(Kind kind) { return kind != Kind::Active && kind != Kind::Field; }

  std::string node;
  Kind kind = Kind::X;
  std::string field;  // "Class.field"
  std::string place;
};

struct AnimationCurve {
  struct Key {
    float at;  // A fraction of the curve.
    float value;
    Ease ease;  // Of the way to this key.
  };
  // Where the curve stands at a moment: before its first key (0), past its last (-1), or on its way to key `next`,
  // `eased` of that way gone.
  struct Place {
    int next;
    float eased;
  };
  // Only the first so many curves of a state lend their place to later ones.
  static constexpr int kLenders = 32;

  float ValueAt(double stateSeconds) const { return ValueAt(PlaceAt(stateSeconds)); }
  Place PlaceAt(double stateSeconds) const;
  float ValueAt(Place place) const;
  // Whether the two stand at the same place at every moment: the same timing, keys at the same fractions, eased alike.
  bool KeepsTimeWith(const AnimationCurve& other) const;

  int property = 0;
  std::vector<Key> keys;
  // A borrowed clip keeps its own timing inside the state.
  float delay = 0, seconds = 1;
  bool loop = false;
  // An earlier curve of the state that keeps time with this one, whose place serves both; -1 when there is none. A
  // figure's tracks mostly share their keys' fractions, so that a walk finds its place and eases it once, not six
  // times.
  int placedBy = -1;
  // Its entry in the state's timings.
  int timing = 0;
};

// Where the curve stands at a moment. In line, as posing asks it for every timing of every figure seen, every frame.
inline AnimationCurve::Place AnimationCurve::PlaceAt(double stateSeconds) const {
  // A constant, such as a held pose, whatever the time.
  if (keys.size() == 1) return {0, 0};
  double passes = (stateSeconds - delay) / seconds;
  // The whole passes gone, without a call: from 0 up, cutting off the fraction is the same number as std::floor. A
  // looping clip that has yet to start shows its first pose too.
  if (loop && passes > 0)
    passes -= passes < 0x1p52 ? static_cast<double>(static_cast<int64_t>(passes)) : std::floor(passes);
  const auto at = static_cast<float>(passes);
  if (at < keys.front().at) return {0, 0};
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key &from = keys[i - 1], &to = keys[i];
    if (at < to.at) return {static_cast<int>(i), Eased(to.ease, (at - from.at) / (to.at - from.at))};
  }
  return {-1, 0};
}

inline float AnimationCurve::ValueAt(Place place) const {
  if (place.next == 0) return keys.front().value;
  if (place.next < 0) return keys.back().value;
  const float from = keys[place.next - 1].value, to = keys[place.next].value;
  return from + (to - from) * place.eased;
}

struct AnimationEvent {
  float at = 0;
  std::string method, argument, place;
};

struct AnimatorTransition {
  struct Condition {
    enum class Test { Equal, NotEqual, Greater, Less, AtLeast, AtMost };

    bool Holds(float actual) const;

    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;
  };

  int to = 0;
  float earliest = 0;  // In passes of the clip.
  std::vector<Condition> conditions;
};

struct AnimatorState {
  std::string name;
  float seconds = 1;
  bool loop = false;
  const ClassInfo* behaviour = nullptr;
  std::vector<AnimationCurve> curves;
  // Has each curve take its place from the first earlier one that keeps time with it, and lists the timings.
  void SharePlaces();
  // The first curve of each timing that the curves keep, for posing that finds each place once.
  std::vector<int> timings;
  // Whether a curve animates more than looks, which then counts even out of sight.
  bool changesMoreThanLooks = false;
  // Whether every curve moves, turns or scales a node from the start of the state, as a figure's do, with no more
  // than kLenders timings: posing then needs no more than that.
  bool onlyMovesNodes = false;
  std::vector<AnimationEvent> events;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorGraph {
  // -1 when there is none.
  int FindState(std::string_view name) const;

  std::vector<AnimatorState> states;
  int defaultState = 0;
  std::vector<std::string> parameters;
  std::vector<AnimatedProperty> properties;
  std::vector<Sprite> sprites;  // The values of sprite curves count into this.
};
