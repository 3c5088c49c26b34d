#include "engine/nav/NavAgent.h"

#include "engine/nav/NavGraph.h"

REGISTER(NavAgent)

namespace {

// Being moved farther than this by something else makes the path useless.
constexpr float kDisplacement = 0.05f;

}  // namespace

void NavAgent::SetDestination(Vector2 destination) {
  m_Destination = destination;
  SearchPath();
}

void NavAgent::SearchPath() { SearchPath(Position()); }

void NavAgent::SearchPath(Vector2 position) {
  m_LastPosition = position;
  m_Graph = NavGraph::Nearest(m_LastPosition);
  m_HasPath = true;
  m_Corners = {m_Destination};
  WakeFrameTicks();
  if (!m_Graph) return;
  const std::vector<Vector2> corners = m_Graph->Grid().FindPath(m_LastPosition, m_Destination);
  m_Corners.assign(corners.begin(), corners.end());
  m_ScanCount = m_Graph->ScanCount();
}

void NavAgent::Teleport(Vector2 position) {
  node()->SetPosition(position);
  Stop();
}

void NavAgent::Stop() {
  m_Corners.clear();
  m_HasPath = false;
}

Vector2 NavAgent::SteeringTarget() const { return m_Corners.empty() ? Position() : m_Corners.front(); }

bool NavAgent::IsPathStale(Vector2 position) const {
  return (m_Graph && m_Graph->ScanCount() != m_ScanCount) || glm::distance(position, m_LastPosition) > kDisplacement;
}

// Without corners to walk to it sleeps until a search gives it some.
void NavAgent::FrameTick() {
  if (m_Corners.empty()) return SleepFrameTicks();
  if (!canMove) return;
  // The node's place is asked for once: a search does not move it, and the walk keeps its depth.
  Node& walker = *node();
  const Vector3 start = walker.Position();
  if (canSearch && IsPathStale(start)) SearchPath(start);

  Vector2 position(start);
  float stride = std::max(0.0f, maxSpeed * Time::DeltaTime());
  while (!m_Corners.empty()) {
    const float distance = glm::distance(position, m_Corners.front());
    position = MoveTowards(position, m_Corners.front(), stride);
    if (distance > stride) break;
    stride -= distance;
    m_Corners.pop_front();
  }
  walker.SetPosition(Vector3(m_LastPosition = position, start.z));
  if (m_Corners.empty()) onArrived.Invoke();
  if (m_Corners.empty()) SleepFrameTicks();
}
