#pragma once

#include <vector>

#include "engine/base/Math.h"

// Coloured triangles in a widget's own coordinates. They may wind either way.
struct Mesh {
  struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv{0, 0};  // Over the sprite, if there is one; (0, 0) is its bottom left.
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;

  // Returns the vertex's index.
  int AddVertex(Vector2 position, Color color, Vector2 uv = {0, 0}) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};
