#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

// What a routine is waiting for; made by the functions below and given to `co_await`.
struct Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };
  Kind kind = Kind::Frame;
  double until = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
Wait FixedStep();
// Always resumes on a later frame, even for 0.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
// Goes straight on when there is nothing to wait for; otherwise the condition is tested once a frame.
Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

struct RoutineRun;

// A started routine. Harmless once that has ended; `co_await` it to wait for the end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

  bool IsRunning() const;
  // It is never resumed. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> m_Run;
};

// A coroutine that does nothing until a component starts it, or another routine awaits it. Parameters go by value and
// it is never a capturing lambda. A member routine keeps its (shared-owned) Object in memory until it ends.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct Awaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    promise_type();
    template <class T, class... Args>
      requires std::is_base_of_v<Object, T>
    explicit promise_type(T& self, Args&...) : owner(static_cast<const Object&>(self).Pin()) {}
    ~promise_type();

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Awaiter await_transform(Wait next);
    Awaiter await_transform(Routine inner);
    Awaiter await_transform(RoutineHandle other);

    std::shared_ptr<Object> owner;
    Wait wait;
    Coroutine nested;
    std::exception_ptr error;
  };

  Routine() = default;
  explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}
  Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(m_Coroutine, other.m_Coroutine);
    return *this;
  }
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(m_Coroutine); }

 private:
  friend struct RoutineRun;
  Coroutine m_Coroutine;
};

// A reference parameter would dangle after the first wait. The first one is let through: it stands for `*this`.
template <class First, class... Rest>
struct std::coroutine_traits<Routine, First, Rest...> {
  static_assert(!std::is_same_v<First, const std::string&> && (!std::is_reference_v<Rest> && ...),
                "a routine takes its parameters by value");
  using promise_type = Routine::promise_type;
};

// Runs the routine up to its first wait and from then on with the frames. Game code uses Component::StartRoutine.
// `beforeStart` lets the host note the handle first, since the routine may stop itself in its first step.
RoutineHandle ScheduleRoutine(Routine routine, Object& host, const std::function<void(RoutineHandle)>& beforeStart);
// How many routines are under way.
int RunningRoutineCount();
