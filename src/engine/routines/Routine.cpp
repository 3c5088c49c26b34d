/*
 * Runs coroutines in turns on the frame's steps. ScheduleRoutine lists a run and steps it at once
 * to its first wait; later passes resume the runs whose wait is over. An await leaves either a
 * wait or a nested routine in the promise, and StepToNextWait picks it up from there. Ended runs
 * stay listed until the end-of-frame step erases them, so a pass can go by index.
 */
#include "engine/routines/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/base/Frame.h"
#include "engine/base/Host.h"
#include "engine/base/Logging.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"

// One started routine with the routines nested in it, innermost last.
struct RoutineRun {
  std::vector<Routine> stack;
  std::shared_ptr<Object> host;
  Wait wait;
  int64_t waitingSinceFrame = 0;
  // True while Resume is at work. End then only sets `ended`, because a coroutine must not be
  // destroyed while it is executing.
  bool stepping = false;
  bool ended = false;

  void Resume(bool testCondition);
  void End();

 private:
  void StepToNextWait();
};

namespace {

// Sums of frame lengths fall a hair short of round numbers.
constexpr double kTimeSlack = 1e-6;

std::vector<std::shared_ptr<RoutineRun>>& RoutineRuns() {
  // Never deleted, so no coroutine frame is torn down by static destruction at exit.
  static auto* runs = new std::vector<std::shared_ptr<RoutineRun>>;
  return *runs;
}

bool IsDueThisFrame(const RoutineRun& run) {
  // Without this, a routine that began to wait earlier in this frame would go on within the same
  // frame. Even a wait of 0 seconds lasts until the next one.
  if (run.waitingSinceFrame == Time::FrameCount()) return false;
  switch (run.wait.kind) {
    case Wait::Kind::Frame:
    case Wait::Kind::Condition:
      return true;
    case Wait::Kind::Seconds:
      return Time::Now() + kTimeSlack >= run.wait.until;
    case Wait::Kind::RealSeconds:
      return Host::RealSeconds() + kTimeSlack >= run.wait.until;
    default:
      return false;
  }
}

// Routines started during the pass wait for the next one.
void ResumeWhere(bool (*isDue)(const RoutineRun&)) {
  auto& runs = RoutineRuns();
  // A resumed routine may start others, which can reallocate the list. The index and the count
  // taken beforehand stand that, and `run` refers to the shared object, not to its slot.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (!run.ended && isDue(run)) run.Resume(run.wait.kind == Wait::Kind::Condition);
  }
}

const FrameStep kFrame(FramePhase::Routines, [] { ResumeWhere(&IsDueThisFrame); });
const FrameStep kFixed(FramePhase::FixedRoutines, [] {
  ResumeWhere([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::FixedStep; });
});
const FrameStep kEnd(FramePhase::EndOfFrame, [] {
  ResumeWhere([](const RoutineRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
  std::erase_if(RoutineRuns(), [](const auto& run) { return run->ended; });
});

}  // namespace

void RoutineRun::Resume(bool testCondition) {
  stepping = true;
  try {
    if (!testCondition || wait.condition()) StepToNextWait();
  } catch (...) {
    // The routine that threw is still on top of the stack, as its error is rethrown before
    // anything is popped.
    const Object* owner = stack.empty() ? nullptr : stack.back().m_Coroutine.promise().owner.get();
    if (!owner) owner = host.get();
    LogCurrentException("a routine of " + ReadableTypeName(typeid(*owner)));
    ended = true;
  }
  stepping = false;
  if (ended) End();
}

void RoutineRun::StepToNextWait() {
  wait = {};
  while (!ended && !stack.empty()) {
    const Routine::Coroutine current = stack.back().m_Coroutine;
    current.resume();
    Routine::promise_type& promise = current.promise();
    // Ends the whole run: an outer routine cannot catch what a nested one throws.
    if (promise.error) std::rethrow_exception(promise.error);
    if (current.done()) {
      // The loop goes on with the outer routine at once, so the end of a nested one costs no
      // frame.
      stack.pop_back();
    } else if (promise.nested) {
      // Emptied as it is taken, or the outer routine's next wait would be mistaken for another
      // nesting.
      stack.emplace_back(std::exchange(promise.nested, {}));
    } else {
      wait = std::move(promise.wait);
      waitingSinceFrame = Time::FrameCount();
      return;
    }
  }
  ended = true;
}

void RoutineRun::End() {
  ended = true;
  // When a routine stops itself, Resume calls End again after the step to do the rest.
  if (stepping) return;
  wait = {};
  // Innermost first, since a nested routine may refer to locals of the outer one. The stack is
  // emptied beforehand, so a destructor that calls Stop finds nothing left to destroy.
  for (auto frames = std::exchange(stack, {}); !frames.empty();) frames.pop_back();
  host.reset();
}

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
Wait FixedStep() { return {Wait::Kind::FixedStep, 0, {}}; }
// The time runs from this call, not from the await: a Wait made early and awaited later is
// shorter.
Wait WaitSeconds(float seconds) { return {Wait::Kind::Seconds, Time::Now() + seconds, {}}; }
Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealSeconds, Host::RealSeconds() + seconds, {}}; }
Wait WaitUntil(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }
Wait WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
  const auto run = m_Run.lock();
  return run && !run->ended;
}

void RoutineHandle::Stop() const {
  if (const auto run = m_Run.lock()) run->End();
}

Routine::promise_type::promise_type() = default;
Routine::promise_type::~promise_type() = default;

Routine Routine::promise_type::get_return_object() { return Routine(Coroutine::from_promise(*this)); }

void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

Routine::Awaiter Routine::promise_type::await_transform(Wait next) {
  // A condition that already holds stores no wait.
  if (next.kind == Wait::Kind::Condition && next.condition()) return {true};
  wait = std::move(next);
  return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine inner) {
  // Takes the frame away from `inner`, whose destructor would otherwise destroy it before it ran.
  nested = std::exchange(inner.m_Coroutine, {});
  return {!nested};
}

Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle other) {
  return await_transform(WaitWhile([other] { return other.IsRunning(); }));
}

Routine::~Routine() {
  if (m_Coroutine) m_Coroutine.destroy();
}

RoutineHandle ScheduleRoutine(Routine routine, Object& host, const std::function<void(RoutineHandle)>& beforeStart) {
  if (!routine) return {};
  const auto run = std::make_shared<RoutineRun>();
  run->stack.push_back(std::move(routine));
  run->host = host.shared_from_this();
  RoutineRuns().push_back(run);
  // The handle is given out before the first step, so the caller can store it before any of the
  // routine's code runs. If the run is stopped here, the stack is empty and Resume runs nothing.
  beforeStart(RoutineHandle(run));
  run->Resume(false);
  return RoutineHandle(run);
}

int RunningRoutineCount() {
  return static_cast<int>(std::ranges::count_if(RoutineRuns(), [](const auto& run) { return !run->ended; }));
}
