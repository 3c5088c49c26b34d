#pragma once

#include <functional>
#include <string>

#include "engine/reflection/Value.h"

// Offers named values to `print`, `expect` and the checksum. Define one at namespace scope:
// `const StateProvider kClock(StateProvider::Live, [](const StateProvider::Offer& offer) { offer("Now", ...); });`
// A value need only last for the call of `offer`.
struct StateProvider {
  enum Kind { Saved, Live };  // Only what is saved goes into the checksum.
  using Offer = std::function<void(const std::string& name, Value value)>;

  StateProvider(Kind kind, void (*list)(const Offer& offer));
};

// The game's state by path. A path starts with an offered name, or with a component class (`Sol_Cell[2]` for the third
// of them), and goes on with `.field`, `.key`, `[index]`, `[field=value]` and `.count`.
class StateView {
 public:
  // The value as text; records and lists are written out. Throws DriveFailure, saying which step is missing.
  static std::string Read(const std::string& path);
  // What a reference field, some steps on from an object, points at; null when it is empty.
  static Object* ReadObject(Object& start, const std::string& steps);

  // Sets a number, text, flag or list from its text form.
  static void Write(const std::string& path, const std::string& text);
  static std::string Checksum();
};
