/*
 * Keeps a list of the enabled graphs, finds one by name or distance, and builds a graph's grid
 * from the obstacles around it. The grid is made on the first call of Grid and stays as it is
 * until the next Scan.
 */
#include "engine/nav/NavGraph.h"

REGISTER(NavGraph)
REGISTER(NavObstacle)

namespace {

constexpr float kSmallestCell = 0.01f;

// Never freed, so graphs that are disabled while the program shuts down still find the list.
std::vector<NavGraph*>& EnabledGraphs() {
  static auto& graphs = *new std::vector<NavGraph*>;
  return graphs;
}

}  // namespace

Ref<NavGraph> NavGraph::Find(std::string_view name) {
  const auto found = std::ranges::find(EnabledGraphs(), name, &NavGraph::graphName);
  return found == EnabledGraphs().end() ? nullptr : *found;
}

Ref<NavGraph> NavGraph::Nearest(Vector2 point) {
  // Measures to the nearest point of the bounds: 0 inside, 2 for a point at x = 7 level with a box
  // ending at x = 5. On a tie the graph enabled earlier wins.
  const auto nearest = std::ranges::min_element(EnabledGraphs(), {}, [point](const NavGraph* graph) {
    const Rect bounds = graph->Bounds();
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
  });
  return nearest == EnabledGraphs().end() ? nullptr : *nearest;
}

void NavGraph::OnEnabled() { EnabledGraphs().push_back(this); }

void NavGraph::OnDisabled() { std::erase(EnabledGraphs(), this); }

Rect NavGraph::Bounds() const { return node()->LocalToWorld().Bounds({-area / 2.0f, area / 2.0f}); }

void NavGraph::Scan() {
  const float cell = std::max(cellSize, kSmallestCell);
  // At least half a cell, so that no wall is thin enough to fall between the cells' centres.
  const float margin = std::max(clearance, cell / 2);
  const Rect bounds = Bounds();
  std::vector<Rect> boxes;
  for (const auto& obstacle : Node::SceneRoot().GetComponentsInChildren<NavObstacle>()) {
    const Rect box = obstacle->Bounds();
    const Rect padded{box.min - margin, box.max + margin};
    if (obstacle->IsEnabled() && padded.Overlaps(bounds)) boxes.push_back(padded);
  }
  m_Grid = NavGrid(bounds, cell, boxes);
  // NavAgent compares this count with the one it saved, and searches again when they differ.
  ++m_ScanCount;
}

const NavGrid& NavGraph::Grid() {
  if (m_ScanCount == 0) Scan();
  return m_Grid;
}

Rect NavObstacle::Bounds() const { return node()->LocalToWorld().Bounds({offset - box / 2.0f, offset + box / 2.0f}); }
