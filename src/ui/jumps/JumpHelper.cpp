/*
 * Finds the routine registered for a request's kind and starts it, unless the kind is unknown or
 * its feature is still locked. JumpAction constants fill the two tables, keyed by the kind's
 * number, and the jump functions read them later. The handles of started routines are kept so that
 * Clear can stop them.
 */
#include "ui/jumps/JumpHelper.h"

#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "ui/UIMgr.h"

namespace {

// A jump that is closed until a feature is unlocked.
struct JumpLock {
  const char* feature;
  const char* reason;
};

std::vector<RoutineHandle> runningJumps;

// By the kinds' numbers.
std::map<int, JumpAction::Function>& Actions() {
  // Created on first use, since JumpAction constants in other source files may register before
  // this file's globals are initialised.
  static std::map<int, JumpAction::Function> actions;
  return actions;
}

std::map<int, JumpLock>& Locks() {
  static std::map<int, JumpLock> locks;
  return locks;
}

const JumpKind* TypeOf(const IUIJump& request) { return JumpKind::Find(request.GetJumpType()); }

const JumpLock* LockOf(const IUIJump& request) {
  const auto type = TypeOf(request);
  const auto lock = type ? Locks().find(type->Number()) : Locks().end();
  return lock == Locks().end() ? nullptr : &lock->second;
}

// A function pointer carries no default arguments, so these wrappers leave showMsg at false.
bool CanJumpQuietly(const IUIJump& request) { return JumpHelper::CheckCanJump(request); }
void JumpQuietly(const IUIJump& request) { JumpHelper::Jump(request); }
const bool kJumpsHooked = (IUIJump::canJump = &CanJumpQuietly, IUIJump::jumpTo = &JumpQuietly, true);

}  // namespace

JumpAction::JumpAction(const JumpKind& kind, Function function, const char* lockedBy, const char* lockedReason) {
  Actions()[kind.Number()] = function;
  if (lockedBy) Locks()[kind.Number()] = JumpLock{lockedBy, lockedReason};
}

void JumpHelper::Jump(const IUIJump& request, bool showMsg) {
  if (!CheckCanJump(request, showMsg)) return;
  // Not null here: CheckCanJump refuses a request whose kind is not found.
  const JumpKind& kind = *TypeOf(request);
  const auto action = Actions().find(kind.Number());
  // Every kind has its place; a kind without one is a mistake of the build, and the tap does nothing.
  if (action == Actions().end()) return LogError("no place to jump to for " + request.GetJumpType());

  // The routine takes its own DefaultJump by value, as it may run on after `request` is gone.
  const RoutineHandle jump =
      DelayCallAction::Instance()->StartRoutine(action->second(DefaultJump(kind, request.GetJumpValues())));
  std::erase_if(runningJumps, [](const RoutineHandle& each) { return !each.IsRunning(); });
  runningJumps.push_back(jump);
}

bool JumpHelper::CheckCanJump(const IUIJump& request, bool showMsg) {
  const JumpLock* lock = LockOf(request);
  if (TypeOf(request) && (!lock || SystemUnlockHelper::CheckIsUnlock(lock->feature))) return true;
  if (showMsg) UIMgr::ShowMessageCenter(GetCantJumpMsg(request));
  return false;
}

std::string JumpHelper::GetCantJumpMsg(const IUIJump& request) {
  const JumpLock* lock = LockOf(request);
  return _ToLanguage(lock ? lock->reason : "JumpFalse_Common");
}

void JumpHelper::Clear() {
  // The list is emptied before the first Stop, so a change to runningJumps meanwhile can't disturb
  // this loop.
  for (const RoutineHandle& jump : std::exchange(runningJumps, {})) jump.Stop();
}
