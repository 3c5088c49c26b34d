#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/NavGrid.h"
#include "engine/scene/Component.h"

// The walkable floor of a scene: a box centred on the node, less the NavObstacles that were active at the last scan.
// It scans itself when first used.
class NavGraph : public Component {
  COMPONENT(NavGraph, Component, graphName, area, cellSize, clearance)

 public:
  // Among the enabled graphs; empty when there is none.
  static Ref<NavGraph> Find(std::string_view name);
  static Ref<NavGraph> Nearest(Vector2 point);

  void Scan();
  int ScanCount() const { return m_ScanCount; }
  Rect Bounds() const;
  const NavGrid& Grid();

  void OnEnabled() override;
  void OnDisabled() override;

  std::string graphName;
  Vector2 area;
  float cellSize = 0.1f;
  // How far walkers keep from obstacles.
  float clearance = 0.1f;

 private:
  NavGrid m_Grid;
  int m_ScanCount = 0;
};

// A box that cannot be walked through, in the node's own space. Changes show after the graph's next scan.
class NavObstacle : public Component {
  COMPONENT(NavObstacle, Component, box, offset)

 public:
  Rect Bounds() const;

  Vector2 box{1};
  Vector2 offset;
};
