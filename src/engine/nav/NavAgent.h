#pragma once

#include <deque>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class NavGraph;

// Walks its node over the NavGraph it stands on, or the nearest one; without any it walks straight. Depth is left
// alone.
class NavAgent : public Component {
  COMPONENT(NavAgent, Component, maxSpeed, canSearch, canMove)

 public:
  // Finds the way at once, so a search is never pending.
  void SetDestination(Vector2 destination);
  Vector2 Destination() const { return m_Destination; }
  void SearchPath();
  // Both forget the path.
  void Teleport(Vector2 position);
  void Stop();

  // True from a search until Stop or Teleport, also after arriving.
  bool HasPath() const { return m_HasPath; }
  bool ReachedEndOfPath() const { return m_HasPath && m_Corners.empty(); }
  Vector2 Position() const { return Vector2(node()->Position()); }
  // The next corner, or its own position when there is none.
  Vector2 SteeringTarget() const;

  void FrameTick() override;

  float maxSpeed = 1;
  // Whether it looks for a new way when the graph was rescanned or something else moved the node.
  bool canSearch = true;
  bool canMove = true;
  Event<> onArrived;

 private:
  // From where the node stands now.
  bool IsPathStale(Vector2 position) const;
  void SearchPath(Vector2 position);

  Ref<NavGraph> m_Graph;
  std::deque<Vector2> m_Corners;
  Vector2 m_Destination, m_LastPosition;
  int m_ScanCount = 0;
  bool m_HasPath = false;
};
