#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

// What a Tween is a handle on: the clock, loops and callbacks. Subclasses say what one pass does.
class TweenRun {
 public:
  // Forgives the rounding in a sum of frame times.
  static constexpr double kTolerance = 1e-5;

  explicit TweenRun(float passSeconds) : seconds(std::max(0.0f, passSeconds)) {}
  virtual ~TweenRun() = default;

  void Advance(double delta);
  // Shows the moment `time`, delay included, with the callbacks that lie on the way there.
  void Seek(double time, bool innerCallbacks);
  void Rewind();
  void Finish(bool innerCallbacks);
  virtual void Kill();

  bool IsAlive() const { return !killed && !IsOrphaned(); }
  virtual bool IsOrphaned() const { return target && !*target; }
  bool IsEndless() const { return loops < 0; }
  // An endless tween counts as one pass.
  double TotalSeconds() const { return delay + seconds * std::max(1, loops); }

  double seconds, delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<Ref<Object>> target;
  Action<> onStart, onUpdate, onComplete, onKill;
  Action<int> onWaypoint;
  bool autoKill = true, unscaled = false, lookAhead = false;
  bool paused = false, complete = false, killed = false, nested = false;

 protected:
  // Reads the start values, once.
  virtual void Begin() {}
  virtual void Apply(float progress, bool innerCallbacks) = 0;
  // Puts the start values back without running any callback.
  virtual void Reset() { Apply(0, false); }

  // Changes when a callback rewinds or kills the tween, which ends the step that called it.
  int m_Generation = 0;
  // A callback paused the run at this eased progress of the pass under way: the clock goes back to that moment, so that
  // the run stands exactly there and goes on from there when it plays again.
  std::optional<float> m_HeldAt;

 private:
  // The moment of the pass `pass` at which the eased progress first reaches `progress`.
  double TimeOf(int pass, float progress) const;

  double m_Time = 0;
  int m_Pass = 0;
  bool m_Begun = false, m_Started = false, m_Reporting = false, m_Finishing = false;
};

class SequenceRun final : public TweenRun {
 public:
  SequenceRun() : TweenRun(0) { ease = Ease::Linear; }

  void Insert(double at, std::shared_ptr<TweenRun> tween, bool isCallback = false);
  void Kill() override;
  bool IsOrphaned() const override;

  double lastAppendedAt = 0;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenRun> tween;
    bool isCallback;
  };

  void Apply(float progress, bool innerCallbacks) override;
  void Reset() override;

  std::vector<Item> m_Items;  // By start time.
  double m_Position = 0;
};
