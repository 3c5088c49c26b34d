#pragma once

#include "engine/base/Ref.h"
#include "engine/reflection/ClassInfo.h"

class Animator;

// Code attached to an animator state by `behaviour="ClassName"`; a subclass needs REFLECTED and REGISTER.
// Each animator makes its own, once. It is destroyed with the animator, and its Binds die then.
class StateBehaviour : public Object {
  REFLECTED(StateBehaviour, Object)

 public:
  virtual void OnStateEnter(const Ref<Animator>& /*host*/) {}
  // Every frame after the one of entry, but not in the frame that a request leaves the state.
  virtual void OnStateUpdate(const Ref<Animator>& /*host*/) { DoesNothingEachFrame(); }
  virtual void OnStateExit(const Ref<Animator>& /*host*/) {}
  // The current state is not left when its animator is destroyed; every behaviour gets this instead.
  virtual void OnHostDestroyed() {}

 protected:
  // Called by an update that has nothing to do, and never will: its animator stops calling it, which saves a trip
  // through memory for each of a crowd's characters every frame.
  static void DoesNothingEachFrame() { s_IdleUpdate = true; }

 private:
  friend class Animator;
  static inline bool s_IdleUpdate = false;
};
