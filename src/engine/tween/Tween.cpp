/*
 * Keeps the list of running tweens, advances it in the frame's tween phase, and implements the
 * handles through which callers steer tweens and lay out sequences. Constructing a Tween from a
 * run puts that run in the list; the handle itself holds only a weak pointer. Setters go through
 * With, which does nothing once the run is dead. A run added to a sequence is marked nested, and
 * from then on this list neither advances nor keeps it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRun.h"

namespace {

// In order of creation. Killed and nested ones leave at the next update, so callbacks can only add to it.
std::vector<std::shared_ptr<TweenRun>>& Runs() {
  // Never freed, so the list is still there for code that runs during static destruction.
  static auto& runs = *new std::vector<std::shared_ptr<TweenRun>>;
  return runs;
}

void UpdateTweens() {
  // The count is taken once, so tweens created by callbacks get their first step in the next
  // update. Indexing is needed because such a creation may reallocate the vector; `run` refers to
  // the TweenRun itself, which stays put.
  for (size_t i = 0, count = Runs().size(); i < count; ++i) {
    TweenRun& run = *Runs()[i];
    if (run.nested || !run.IsAlive()) continue;
    // A run whose step fails is killed, or it would fail again in each later frame.
    if (!Guarded("tween", [&] { run.Advance(run.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }))
      run.Kill();
  }
  std::erase_if(Runs(), [](const auto& run) { return run->nested || !run->IsAlive(); });
}

const FrameStep kTweenStep(FramePhase::Tweens, &UpdateTweens);

}  // namespace

Tween::Tween(std::shared_ptr<TweenRun> run) : m_Run(run) { Runs().push_back(std::move(run)); }

std::shared_ptr<TweenRun> Tween::Run() const {
  auto run = m_Run.lock();
  // A killed run stays in the list until the next update, so a successful lock alone does not mean
  // that it is alive.
  return run && run->IsAlive() ? run : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
  const Tween self = *this;  // A callback may overwrite or free this handle.
  // The local shared pointer keeps the run in existence until `change` returns, even if a callback
  // kills it.
  if (const auto run = Run()) change(*run);
  return self;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenRun& run) { run.ease = ease; });
}
Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenRun& run) { run.delay = std::max(0.0f, seconds); });
}
Tween Tween::SetAutoKill(bool autoKill) const {
  return With([&](TweenRun& run) { run.autoKill = autoKill; });
}
Tween Tween::SetTarget(const Ref<Object>& target) const {
  return With([&](TweenRun& run) { run.target = target; });
}
Tween Tween::SetLookAhead() const {
  return With([](TweenRun& run) { run.lookAhead = true; });
}
Tween Tween::OnStart(Action<> action) const {
  return With([&](TweenRun& run) { run.onStart = action; });
}
Tween Tween::OnUpdate(Action<> action) const {
  return With([&](TweenRun& run) { run.onUpdate = action; });
}
Tween Tween::OnComplete(Action<> action) const {
  return With([&](TweenRun& run) { run.onComplete = action; });
}
Tween Tween::OnKill(Action<> action) const {
  return With([&](TweenRun& run) { run.onKill = action; });
}
Tween Tween::OnWaypoint(Action<int> action) const {
  return With([&](TweenRun& run) { run.onWaypoint = action; });
}
Tween Tween::Play() const {
  return With([](TweenRun& run) { run.paused = false; });
}
Tween Tween::Pause() const {
  return With([](TweenRun& run) { run.paused = true; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](TweenRun& run) {
    // Zero passes become one; negative numbers go through, since kForever is -1.
    run.loops = loops == 0 ? 1 : loops;
    run.loopType = type;
  });
}

Tween Tween::Restart() const {
  return With([](TweenRun& run) {
    run.Rewind();
    run.paused = false;
  });
}

void Tween::Complete(bool withInnerCallbacks) const {
  With([&](TweenRun& run) { run.Finish(withInnerCallbacks); });
}

void Tween::Kill(bool complete) const {
  With([&](TweenRun& run) {
    if (complete) run.Finish(false);
    run.Kill();
  });
}

void Tween::KillAll(const Ref<Object>& target, bool complete) {
  // Works on a copy, because callbacks may add tweens to the list meanwhile. The copy also keeps
  // its runs in existence, and tweens created during the loop are spared.
  for (const auto& run : std::vector(Runs())) {
    // A run without a target matches nothing, not even an empty `target`.
    if (run->nested || !run->target || *run->target != target) continue;
    if (complete) run->Finish(false);
    run->Kill();
  }
}

void Tween::KillEverything() {
  for (const auto& run : std::vector(Runs())) {
    if (!run->nested) run->Kill();
  }
}

bool Tween::IsActive() const { return Run() != nullptr; }

bool Tween::IsPlaying() const {
  const auto run = Run();
  return run && !run->paused && !run->complete;
}

bool Tween::IsComplete() const {
  const auto run = Run();
  return run && run->complete;
}

Wait Tween::WaitForCompletion() const {
  // The lambda holds a copy of the handle, so waiting does not keep the tween alive. Both tests
  // are needed: a tween kept with SetAutoKill(false) is still active after it completes.
  return WaitUntil([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
}

bool Tween::operator==(const Tween& other) const {
  // Compares ownership rather than addresses, so stale handles still compare correctly. Two empty
  // handles are equal, but a stale one differs from an empty one.
  return !m_Run.owner_before(other.m_Run) && !other.m_Run.owner_before(m_Run);
}

int Tween::LiveCount() {
  return static_cast<int>(
      std::ranges::count_if(Runs(), [](const auto& run) { return !run->nested && run->IsAlive(); }));
}

Sequence Sequence::Create() { return Sequence(std::make_shared<SequenceRun>()); }

Sequence Sequence::Append(const Tween& tween) const {
  // The unchecked cast relies on Create being the only place that gives a Sequence its run, which
  // is a SequenceRun there.
  const auto run = std::static_pointer_cast<SequenceRun>(Run());
  // Moves the mark that Join reads to the present end. If the sequence is 0.5 seconds long,
  // `tween` starts at 0.5, and so does whatever is joined next.
  if (run) run->lastAppendedAt = run->seconds;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto run = std::static_pointer_cast<SequenceRun>(Run());
  return run ? Insert(static_cast<float>(run->lastAppendedAt), tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  const auto run = std::static_pointer_cast<SequenceRun>(Run());
  const auto added = tween.Run();
  // A dead tween, the sequence itself and a tween that already belongs to a sequence are passed
  // over silently, so no tween is steered by two sequences.
  if (run && added && added != run && !added->nested) run->Insert(atSeconds, added);
  return *this;
}

// The pause is a tween like any other, so a Join after it starts together with the pause, not at
// its end.
Sequence Sequence::AppendInterval(float seconds) const { return Append(Delay(seconds)); }

Sequence Sequence::AppendCallback(Action<> action) const {
  if (const auto run = std::static_pointer_cast<SequenceRun>(Run())) {
    run->lastAppendedAt = run->seconds;
    // The callback is the OnComplete of a tween with no length, placed at the present end. It
    // leaves the start mark there too, so a following Join starts at the same moment.
    run->Insert(run->seconds, Delay(0).OnComplete(std::move(action)).Run(), true);
  }
  return *this;
}
