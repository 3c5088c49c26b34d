#pragma once

#include <cmath>

#include "engine/base/Math.h"

inline Affine Translation(Vector2 by) { return {{1, 0}, {0, 1}, by}; }
inline Affine Scaling(Vector2 by) { return {{by.x, 0}, {0, by.y}, {0, 0}}; }

// How much each axis is stretched; never negative.
inline Vector2 ScaleOf(const Affine& transform) { return {glm::length(transform.xAxis), glm::length(transform.yAxis)}; }

// False when it squashes the plane flat, or holds something that is not a number.
inline bool IsInvertible(const Affine& transform) {
  return std::isnormal(transform.Determinant()) && std::isfinite(transform.origin.x + transform.origin.y);
}

// The axes stay horizontal and vertical, mirrored or not.
inline bool IsUpright(const Affine& transform) {
  return std::abs(transform.xAxis.y) + std::abs(transform.yAxis.x) < 1e-4f * std::abs(transform.xAxis.x);
}
