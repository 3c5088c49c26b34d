// What each kind of tween changes.
#include <numbers>

#include "engine/animation/Appearance.h"
#include "engine/tween/TweenRun.h"

namespace {

template <class T>
T Between(const T& from, const T& to, float t) {
  // Not clamped, so easing curves that leave the range 0 to 1 carry the value past its ends.
  return from + (to - from) * t;
}
Color Between(const Color& from, const Color& to, float t) { return Lerp(from, to, t); }
int64_t Between(int64_t from, int64_t to, float t) {
  // Capping t at 1 keeps a count from running past its end on an overshooting curve; a dip below 0
  // still goes through. The difference is taken in floating point, where two far-apart integers
  // cannot overflow. From 0 to 10, t = 0.26 gives 2.6, rounded to 3.
  return from + std::llround((static_cast<long double>(to) - from) * std::min(t, 1.0f));
}

// Moves one value from whatever `get` returns at Begin to a fixed end. Reading it there and not in
// the constructor lets a delayed or sequenced tween start from the value of that moment.
template <class T>
class ValueRun final : public TweenRun {
 public:
  ValueRun(std::function<T()> get, std::function<void(T)> set, T to, float passSeconds)
      : TweenRun(passSeconds), m_Get(std::move(get)), m_Set(std::move(set)), m_To(to) {}

 private:
  void Begin() override { m_From = m_Get(); }
  // The end value is set as given, because the blend can miss it: from 1e8 to 1 in floats, the
  // difference rounds to -1e8 and the sum is 0.
  void Apply(float progress, bool) override { m_Set(progress == 1 ? m_To : Between(m_From, m_To, progress)); }

  std::function<T()> m_Get;
  std::function<void(T)> m_Set;
  T m_From{}, m_To;
};

template <class T>
std::shared_ptr<TweenRun> OfValue(T from, T to, float seconds, const Action<T>& set) {
  // The start is a given constant, so `get` just returns it.
  auto run = std::make_shared<ValueRun<T>>([from] { return from; }, set, to, seconds);
  // Without an owner the run has no target, and KillAll cannot find it until SetTarget names one.
  if (Object* owner = set.Owner()) run->target = owner;
  return run;
}

// Picks one overload of a Node setter; the bare name of an overloaded method would leave the
// template argument undecided.
template <class T>
using Setter = void (Node::*)(T);

// `T` follows from `to`, and what `get` returns is converted to it. std::invoke lets `get` and
// `set` be Node methods or free functions that take the node. If the node is gone, the start
// equals the end and nothing is set.
template <class T, class Get, class Set>
std::shared_ptr<TweenRun> OfNode(const Ref<Node>& node, T to, float seconds, Get get, Set set) {
  // The node is tested as well, since SetTarget can name another target.
  auto run = std::make_shared<ValueRun<T>>([=] { return node ? T(std::invoke(get, *node)) : to; },
                                           [=](T value) {
                                             if (node) std::invoke(set, *node, value);
                                           },
                                           to, seconds);
  run->target = node;
  return run;
}

// Base for runs that work on the node directly. The subclasses use m_Node without testing it, so
// IsOrphaned has to be asked before Begin or Apply. It tests m_Node besides the target, as
// SetTarget may have put another object there.
class NodeRun : public TweenRun {
 public:
  NodeRun(const Ref<Node>& node, float passSeconds) : TweenRun(passSeconds), m_Node(node) { target = node; }
  bool IsOrphaned() const override { return !m_Node || TweenRun::IsOrphaned(); }

 protected:
  Ref<Node> m_Node;
};

class ShakeRun final : public NodeRun {
 public:
  // Counts half waves, rounded down and at least two: 10 a second for 0.5 seconds makes 5, while
  // 0.1 seconds would make 1 and is raised to 2.
  ShakeRun(const Ref<Node>& node, Vector2 strength, float passSeconds, int vibrato)
      : NodeRun(node, passSeconds), m_Strength(strength), m_Swings(std::max(2.0f, std::floor(vibrato * passSeconds))) {
    // Apply does the dying down itself, so time should run evenly unless SetEase says otherwise.
    ease = Ease::Linear;
  }

 private:
  void Begin() override { m_Rest = Vector2(m_Node->LocalPosition()); }
  void Apply(float progress, bool) override {
    constexpr float kVerticalRate = 1.3f;  // Out of step with x, or it would only swing along a diagonal.
    const float angle = progress * m_Swings * std::numbers::pi_v<float>;
    // Each step is measured from the resting place, not from the last position, so errors do not
    // add up. The factor reaches 0 at progress 1, which puts the node back where it began.
    m_Node->SetLocalPosition(m_Rest +
                             m_Strength * Vector2(std::sin(angle), std::sin(angle * kVerticalRate)) * (1 - progress));
  }

  Vector2 m_Strength, m_Rest;
  float m_Swings;
};

// Curve from `from` at t = 0 to `to` at t = 1. The outer points only set the slopes, (to - before)
// / 2 at the start and (after - from) / 2 at the end, so neighbouring legs join smoothly. For the
// evenly spaced 0, 1, 2, 3, t = 0.5 gives 1.5.
Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
  const Vector3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vector3 cube = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

// Walks a node along a line of straight pieces. Begin flattens the path into m_Line and records
// the distance to each point; Apply turns progress into a distance, places the node and reports
// the waypoints passed. Going by distance keeps the speed independent of how far apart the points
// are.
class PathRun final : public NodeRun {
 public:
  PathRun(const Ref<Node>& node, std::vector<Vector3> points, float passSeconds, PathType type, bool local)
      : NodeRun(node, passSeconds),
        m_Points(std::move(points)),
        m_Pieces(type == PathType::Straight ? 1 : kCurvePieces),
        m_Local(local) {}

 private:
  static constexpr int kCurvePieces = 10;
  static constexpr float kSamePlace = 1e-4f;

  void Begin() override {
    std::vector<Vector3> knots = m_Points;
    const Vector3 start = m_Local ? m_Node->LocalPosition() : m_Node->Position();
    // The start is added unless the first point is already there, which would make an empty first
    // leg. m_FirstWaypoint is then 1 with an added start and 0 without.
    if (knots.empty() || glm::distance(knots[0], start) > kSamePlace) knots.insert(knots.begin(), start);
    m_FirstWaypoint = knots.size() - m_Points.size();

    m_Line = {knots[0]};
    m_Distances = {0};
    for (size_t i = 1; i < knots.size(); ++i) {
      // At the ends of the path the missing neighbour is replaced by the end point itself.
      const Vector3 before = knots[i < 2 ? 0 : i - 2], after = knots[std::min(i + 1, knots.size() - 1)];
      // A leg adds m_Pieces points, the last being the knot itself, so knot k lies at index k *
      // m_Pieces. Apply finds waypoints by this rule: on a curve with an added start, the first
      // one is at index 10.
      for (int piece = 1; piece < m_Pieces; ++piece) {
        Extend(CatmullRom(before, knots[i - 1], knots[i], after, static_cast<float>(piece) / m_Pieces));
      }
      Extend(knots[i]);
    }
  }

  void Extend(Vector3 point) {
    m_Distances.push_back(m_Distances.back() + glm::distance(m_Line.back(), point));
    m_Line.push_back(point);
  }

  void Apply(float progress, bool) override {
    // Clamped, so an overshooting curve waits at the end of the path instead of leaving it.
    const float distance = Clamp01(progress) * m_Distances.back();
    Place(distance);
    const int generation = m_Generation;
    // m_Reached only rises here, so a waypoint is not reported again until Reset. One step may
    // pass several, and they are reported in order. On a path of no length they are all due at
    // once.
    while (m_Reached < m_Points.size() && m_Distances[(m_FirstWaypoint + m_Reached) * m_Pieces] <= distance) {
      const float at = m_Distances[(m_FirstWaypoint + m_Reached) * m_Pieces];
      // The index is raised before the callback runs, so a waypoint that pauses the walk is not
      // reported again when it plays on.
      onWaypoint(static_cast<int>(m_Reached++));
      // If the callback moved m_Generation on, `distance` belongs to an outdated pass and must not
      // be used further.
      if (generation != m_Generation) return;
      // A callback that pauses the walk leaves the node on its waypoint, and no later one is reported until it plays
      // on, however far this step would have gone.
      if (paused) {
        Place(at);
        // Stored as a share of the whole length: 3 along a path of 12 gives 0.25. A path of no
        // length would divide by zero, so it keeps the progress.
        m_HeldAt = m_Distances.back() > 0 ? at / m_Distances.back() : progress;
        return;
      }
    }
  }

  void Reset() override {
    m_Reached = 0;
    // Needs the line that Begin built, since Place reads its last point.
    Place(0);
  }

  void Place(float distance) {
    // Finds the first point strictly beyond `distance`, so the piece that ends there has a length
    // and the division below is never by zero. With distances 0, 4, 4, 10, a distance of 7 lies
    // halfway along the last piece. At the full length there is no such point: the node goes to
    // the last one and keeps its rotation.
    const size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
    Vector3 position = m_Line.back();
    if (next < m_Line.size()) {
      const Vector3 heading = m_Line[next] - m_Line[next - 1];
      position = m_Line[next - 1] +
                 heading * ((distance - m_Distances[next - 1]) / (m_Distances[next] - m_Distances[next - 1]));
      // The angle comes from x and y alone; z plays no part.
      const float degrees = glm::degrees(std::atan2(heading.y, heading.x));
      if (lookAhead) m_Local ? m_Node->SetLocalRotation(degrees) : m_Node->SetRotation(degrees);
    }
    m_Local ? m_Node->SetLocalPosition(position) : m_Node->SetPosition(position);
  }

  std::vector<Vector3> m_Points, m_Line;
  std::vector<float> m_Distances;  // Along the line, to each of its points.
  size_t m_FirstWaypoint = 0, m_Reached = 0;
  int m_Pieces;
  bool m_Local;
};

}  // namespace

Tween Tween::Number(float from, float to, float seconds, Action<float> set) {
  return Tween(OfValue(from, to, seconds, set));
}
Tween Tween::Count(int64_t from, int64_t to, float seconds, Action<int64_t> set) {
  return Tween(OfValue(from, to, seconds, set));
}
Tween Tween::Vector(Vector3 from, Vector3 to, float seconds, Action<Vector3> set) {
  return Tween(OfValue(from, to, seconds, set));
}
Tween Tween::Blend(Color from, Color to, float seconds, Action<Color> set) {
  return Tween(OfValue(from, to, seconds, set));
}
// ValueRun calls its setter without testing it, so this relies on an Action made from nullptr
// being harmless to call.
Tween Tween::Delay(float seconds) { return Number(0, 0, seconds, nullptr); }

Tween Tween::Move(const Ref<Node>& node, Vector3 to, float seconds) {
  return Tween(OfNode(node, to, seconds, &Node::Position, Setter<Vector3>(&Node::SetPosition)));
}

Tween Tween::Move(const Ref<Node>& node, Vector2 to, float seconds) {
  // With `to` a Vector2, the start is cut to x and y, and the Vector2 setter has to be named to
  // match.
  return Tween(OfNode(node, to, seconds, &Node::Position, Setter<Vector2>(&Node::SetPosition)));
}

Tween Tween::MoveLocal(const Ref<Node>& node, Vector3 to, float seconds) {
  return Tween(OfNode(node, to, seconds, &Node::LocalPosition, Setter<Vector3>(&Node::SetLocalPosition)));
}

Tween Tween::MoveLocal(const Ref<Node>& node, Vector2 to, float seconds) {
  return Tween(OfNode(node, to, seconds, &Node::LocalPosition, Setter<Vector2>(&Node::SetLocalPosition)));
}

Tween Tween::MoveAnchored(const Ref<Node>& node, Vector2 to, float seconds) {
  return Tween(OfNode(node, to, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition));
}

Tween Tween::Scale(const Ref<Node>& node, Vector3 to, float seconds) {
  return Tween(OfNode(node, to, seconds, &Node::LocalScale, Setter<Vector3>(&Node::SetLocalScale)));
}

Tween Tween::Rotate(const Ref<Node>& node, float degrees, float seconds) {
  return Tween(OfNode(node, degrees, seconds, &Node::LocalRotation, &Node::SetLocalRotation));
}

Tween Tween::Resize(const Ref<Node>& node, Vector2 to, float seconds) {
  return Tween(OfNode(node, to, seconds, &Node::SizeDelta, &Node::SetSizeDelta));
}

Tween Tween::Fade(const Ref<Node>& node, float alpha, float seconds) {
  return Tween(OfNode(node, alpha, seconds, &NodeAlpha, &SetNodeAlpha));
}

Tween Tween::Tint(const Ref<Node>& node, Color to, float seconds) {
  return Tween(OfNode(node, to, seconds, &NodeColor, &SetNodeColor));
}

Tween Tween::Shake(const Ref<Node>& node, Vector2 strength, float seconds, int vibrato) {
  return Tween(std::make_shared<ShakeRun>(node, strength, seconds, vibrato));
}

Tween Tween::Path(const Ref<Node>& node, std::vector<Vector3> points, float seconds, PathType type) {
  // The last argument chooses world or local space, both for reading the start and for placing and
  // turning the node.
  return Tween(std::make_shared<PathRun>(node, std::move(points), seconds, type, false));
}

Tween Tween::LocalPath(const Ref<Node>& node, std::vector<Vector3> points, float seconds, PathType type) {
  return Tween(std::make_shared<PathRun>(node, std::move(points), seconds, type, true));
}
