#pragma once

#include "engine/animation/StateBehaviour.h"

// One state of a character. The object lasts as long as the character and keeps its fields between entries; what it
// has bound with Bind(this, ...) dies with the character.
class CharacterBehaviour : public StateBehaviour {
  REFLECTED(CharacterBehaviour, StateBehaviour)

 public:
  // Makes the names of timers and routines its own.
  std::string hash() const { return HashText(); }

  void OnStateUpdate(const Ref<Animator>&) override { OnUpdate(); }

  // From entering the state until leaving it.
  bool isActive = false;

 protected:
  virtual void OnEnter() {}
  virtual void OnUpdate() { DoesNothingEachFrame(); }
  virtual void OnExit() {}
};
