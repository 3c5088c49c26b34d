#pragma once

#include "engine/Engine.h"

class Driver;

// A player who has no idea what they are doing. Their chance is their own, so the game's draws are left alone.
// What goes wrong throws DriveFailure.
class Monkey {
 public:
  // Hears of each action before it is taken.
  using Journal = std::function<void(const std::string& action)>;

  Monkey(Driver& driver, uint64_t seed, Journal journal = {});

  // One touch, key or wait; then the player's amounts are checked.
  void Act();
  // Leaves the app for seconds, hours or days. After long enough the game restarts.
  void GoAway();
  // Taps on until the game is between street and hall again, and free to move from one to the other.
  void FindWayBack();

  bool Chance(double probability) { return m_Random.Value() < probability; }
  // From a moment to a week, or until just before midnight.
  double PickAbsence();

 private:
  struct Spot {
    std::string name;
    Vector2 point;
  };

  Spot PickAnywhere();
  // Something that reacts, and the more likely the less often it has been tapped.
  Spot PickTappable();
  // A close button on screen, when there is one.
  Spot PickClose();
  void Note(const std::string& action);

  void Tap(const Spot& spot);
  void TapSomething() { Tap(PickTappable()); }
  void TapAnywhere() { Tap(PickAnywhere()); }
  void TapTwice();
  void Hold();
  void Drag();
  void TurnWheel();
  void UseKeyboard();
  void Wait();
  void Draw();
  bool TrySwitchView();
  bool DrawRememberedRoute();

  Driver& m_Driver;
  RandomSource m_Random;
  Journal m_Journal;
  std::map<std::string, int> m_Taps;
};
