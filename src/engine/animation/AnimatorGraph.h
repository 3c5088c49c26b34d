#pragma once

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
};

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
  // Has each curve take its place from the first earlier one that keeps time with it.
  void SharePlaces();
  // Whether a curve animates more than looks, which then counts even out of sight.
  bool changesMoreThanLooks = false;
  // Whether every curve moves, turns or scales a node from the start of the state, as a figure's do: posing then
  // needs no more than that.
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
