#pragma once

#include <memory>
#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"

class Node;
class TweenRun;

enum class LoopType { Restart, Yoyo };
enum class PathType { Straight, CatmullRom };

// A handle on a change over time:
//   Tween::Move(node, to, 0.5f).SetEase(Ease::OutBack).OnComplete(Bind(this, &Pop_Gift::Done));
// A tween plays at once, on scaled time, with Ease::OutQuad, from the value it finds when its delay is over. It goes
// away when it completes, and silently when its target is destroyed. An empty or stale handle is harmless.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // Values. The target is the owner of a bound `set`.
  static Tween Number(float from, float to, float seconds, Action<float> set);
  static Tween Count(int64_t from, int64_t to, float seconds, Action<int64_t> set);
  static Tween Vector(Vector3 from, Vector3 to, float seconds, Action<Vector3> set);
  static Tween Blend(Color from, Color to, float seconds, Action<Color> set);
  // Changes nothing.
  static Tween Delay(float seconds);

  // Nodes; the node is the target. The Vector2 forms leave z alone.
  static Tween Move(const Ref<Node>& node, Vector3 to, float seconds);
  static Tween Move(const Ref<Node>& node, Vector2 to, float seconds);
  static Tween MoveLocal(const Ref<Node>& node, Vector3 to, float seconds);
  static Tween MoveLocal(const Ref<Node>& node, Vector2 to, float seconds);
  static Tween MoveAnchored(const Ref<Node>& node, Vector2 to, float seconds);
  static Tween Scale(const Ref<Node>& node, Vector3 to, float seconds);
  static Tween Scale(const Ref<Node>& node, float to, float seconds) { return Scale(node, Vector3(to), seconds); }
  // The local rotation, the long way if the numbers say so.
  static Tween Rotate(const Ref<Node>& node, float degrees, float seconds);
  // The size delta.
  static Tween Resize(const Ref<Node>& node, Vector2 to, float seconds);
  // The node's opacity and colour, as Appearance.h has them.
  static Tween Fade(const Ref<Node>& node, float alpha, float seconds);
  static Tween Tint(const Ref<Node>& node, Color to, float seconds);
  // Swings about the local position, `vibrato` times a second, dying down.
  static Tween Shake(const Ref<Node>& node, Vector2 strength, float seconds, int vibrato = 10);
  // From where the node is through every point; with Ease::Linear the speed is even.
  static Tween Path(const Ref<Node>& node, std::vector<Vector3> points, float seconds,
                    PathType type = PathType::Straight);
  static Tween LocalPath(const Ref<Node>& node, std::vector<Vector3> points, float seconds,
                         PathType type = PathType::Straight);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // The number of passes, or kForever. There and back is two.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // False keeps a completed tween for Restart.
  Tween SetAutoKill(bool autoKill) const;
  Tween SetTarget(const Ref<Object>& target) const;
  // Paths: turns the node's x axis along the way.
  Tween SetLookAhead() const;

  // Each replaces the callback given before. A callback may start, pause or kill any tween.
  // OnStart runs after the delay, and again after every Restart.
  Tween OnStart(Action<> action) const;
  Tween OnUpdate(Action<> action) const;
  Tween OnComplete(Action<> action) const;
  Tween OnKill(Action<> action) const;
  // Paths: the index of each given point as it is reached. A callback that pauses the tween leaves the node on that
  // point, and the later points are reported once it plays on.
  Tween OnWaypoint(Action<int> action) const;

  Tween Play() const;
  Tween Pause() const;
  // Back to the values it first started from, and on from there with its delay.
  Tween Restart() const;
  // Jumps to the end and runs OnComplete; an endless tween ignores it. A sequence runs the callbacks that were
  // appended to it only when asked.
  void Complete(bool withInnerCallbacks = false) const;
  void Kill(bool complete = false) const;
  static void KillAll(const Ref<Object>& target, bool complete = false);
  static void KillEverything();

  // False once it is killed, by whatever cause.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  // Only a tween that is kept with SetAutoKill(false) can be seen complete.
  bool IsComplete() const;
  // `co_await tween.WaitForCompletion()` goes on when it is complete or killed.
  Wait WaitForCompletion() const;
  bool operator==(const Tween& other) const;

  static int LiveCount();

 protected:
  explicit Tween(std::shared_ptr<TweenRun> run);
  // Null when the tween is gone.
  std::shared_ptr<TweenRun> Run() const;

 private:
  friend class Sequence;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenRun> m_Run;
};

// Tweens laid out on one time line: `Sequence::Create().Append(a).Join(b).AppendCallback(f).OnComplete(g)`.
// A tween that was added is steered by the sequence alone; when its target is gone the rest plays on without it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> action) const;

 private:
  using Tween::Tween;
};
