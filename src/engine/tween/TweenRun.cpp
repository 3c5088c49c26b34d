/*
 * Moves a tween's clock to a given moment and fires the callbacks on the way. Advance and Finish
 * both go through Seek, which turns the time into a pass number and an eased progress and hands
 * that to Apply. A sequence is itself such a run, whose Apply seeks its items in turn. Callbacks
 * may rewind, kill or pause the run in the middle of a step, so Seek checks m_Generation and
 * m_HeldAt before it goes on.
 */
#include "engine/tween/TweenRun.h"

namespace {

void Notify(const Action<>& callback) {
  if (callback) Guarded("tween callback", callback);
}

}  // namespace

void TweenRun::Advance(double delta) {
  if (!paused && !complete) Seek(m_Time + delta, true);
  if (complete && autoKill) Kill();
}

void TweenRun::Seek(double time, bool innerCallbacks) {
  const int generation = m_Generation;
  const auto interrupted = [&] { return generation != m_Generation || !IsAlive(); };
  const bool atEnd = !IsEndless() && time >= TotalSeconds() - kTolerance;
  // A complete run that is sent to its end again does nothing, so onComplete is not repeated.
  if (interrupted() || (atEnd && complete)) return;
  m_Time = time;
  complete = false;
  if (time < delay - kTolerance) {
    // Going back to before the delay undoes what was shown, and onStart will run again.
    if (m_Started) Reset();
    m_Started = false;
    return;
  }

  if (!std::exchange(m_Started, true)) Notify(onStart);
  if (interrupted() || complete) return;
  if (!std::exchange(m_Begun, true)) Begin();

  const double passes = seconds > 0 ? std::max(0.0, time - delay) / seconds : 0;
  // With delay 1, seconds 2 and 3 loops, time 4.5 gives passes 1.75: pass 1, part 0.75. The end,
  // time 7, gives 3.0, which would name a fourth pass, so it is shown as pass 2 at part 1.
  const int pass = atEnd ? loops - 1 : static_cast<int>(passes);
  const auto show = [&](int inPass, double part) {
    const bool backwards = loopType == LoopType::Yoyo && inPass % 2 == 1;
    Apply(Eased(ease, static_cast<float>(backwards ? 1 - part : part)), innerCallbacks);
    return !interrupted() && !complete;
  };
  const auto held = [&](int inPass) {
    // Taken out even when the run is not paused, so that an old value cannot hold a later step.
    const std::optional<float> at = std::exchange(m_HeldAt, std::nullopt);
    if (!at || !paused) return false;
    m_Pass = inPass;
    m_Time = TimeOf(inPass, *at);
    return true;
  };
  // Each pass that was skipped over is shown to its end, so a long frame still runs its inner
  // callbacks. Seeking backwards skips this loop.
  for (; m_Pass < pass; ++m_Pass) {
    const bool shown = show(m_Pass, 1);
    if (held(m_Pass) || !shown) return;
    if (loopType == LoopType::Restart) Reset();
  }
  m_Pass = pass;
  const bool shown = show(pass, atEnd ? 1 : passes - pass);
  if (held(pass) || !shown) return;

  // OnUpdate may complete the tween, which must not call it again.
  if (!std::exchange(m_Reporting, true)) {
    Notify(onUpdate);
    m_Reporting = false;
  }
  if (!atEnd || interrupted() || complete) return;
  complete = true;
  Notify(onComplete);
}

double TweenRun::TimeOf(int pass, float progress) const {
  const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
  // Eases that overshoot are not monotonic; halving still finds a moment that shows the progress closely enough.
  double low = 0, high = 1;
  for (int step = 0; step < 40; ++step) {
    const double middle = (low + high) / 2;
    const float part = static_cast<float>(backwards ? 1 - middle : middle);
    (Eased(ease, part) < progress) != backwards ? low = middle : high = middle;
  }
  return delay + seconds * (pass + high);
}

void TweenRun::Rewind() {
  // Ends a Seek that is under way. m_Begun stays set, so the start values are not read a second
  // time.
  ++m_Generation;
  if (m_Started && IsAlive()) Reset();
  m_Time = 0;
  m_Pass = 0;
  m_Started = complete = false;
}

void TweenRun::Finish(bool innerCallbacks) {
  // m_Finishing stops a callback that calls Finish again from inside this one.
  if (IsEndless() || complete || std::exchange(m_Finishing, true)) return;
  Guarded("tween", [&] { Seek(TotalSeconds(), innerCallbacks); });
  m_Finishing = false;
  if (complete && autoKill) Kill();
}

void TweenRun::Kill() {
  if (killed) return;
  const bool silent = IsOrphaned();
  // Set before onKill runs, so a Kill from that callback returns at once.
  killed = true;
  ++m_Generation;
  if (!silent) Notify(onKill);
}

void SequenceRun::Insert(double at, std::shared_ptr<TweenRun> tween, bool isCallback) {
  tween->nested = true;
  // An endless tween would leave the sequence without a length, so it runs once here.
  tween->loops = std::max(1, tween->loops);
  seconds = std::max(seconds, at + tween->TotalSeconds());
  // Items with the same start time stay in the order of their insertion.
  m_Items.insert(std::ranges::upper_bound(m_Items, at, {}, &Item::at), {at, std::move(tween), isCallback});
}

void SequenceRun::Kill() {
  TweenRun::Kill();
  for (const Item& item : m_Items) item.tween->Kill();
}

// One that would never end by itself goes with the last of its tweens' targets.
bool SequenceRun::IsOrphaned() const {
  if (target) return !*target;
  if (autoKill && !IsEndless() && !paused) return false;
  bool lostTarget = false;
  for (const Item& item : m_Items) {
    if (!item.tween->target) continue;
    if (*item.tween->target) return false;
    lostTarget = true;
  }
  return lostTarget;
}

void SequenceRun::Apply(float progress, bool innerCallbacks) {
  const int generation = m_Generation;
  const double position = progress * seconds;
  const bool backwards = position < m_Position;
  m_Position = position;
  for (size_t i = 0; i < m_Items.size() && generation == m_Generation; ++i) {
    // The copy keeps the tween alive while its callbacks run. Backwards, the later items go first,
    // so the earliest has the last word on a shared value.
    const Item item = m_Items[backwards ? m_Items.size() - 1 - i : i];
    if (!item.isCallback || innerCallbacks) item.tween->Seek(position - item.at, innerCallbacks);
  }
}

void SequenceRun::Reset() {
  m_Position = 0;
  // Last to first, so that the earliest tween's start values are the ones that remain.
  for (size_t i = m_Items.size(); i-- > 0;) m_Items[i].tween->Rewind();
}
