/*
 * Keeps the list of enabled areas that TapSelector goes through, and tests world points against
 * each shape in its node's own space.
 */
#include "engine/input/TouchArea.h"

REGISTER(TouchArea)

namespace {
std::vector<Ref<TouchArea>> g_Enabled;
}

const std::vector<Ref<TouchArea>>& TouchArea::All() { return g_Enabled; }

void TouchArea::OnEnabled() { g_Enabled.emplace_back(this); }

void TouchArea::OnDisabled() { std::erase(g_Enabled, Ref(this)); }

Rect TouchArea::LocalBounds() const {
  const Vector2 half = radius > 0 ? Vector2(radius) : box / 2.0f;
  return {offset - half, offset + half};
}

Rect TouchArea::WorldBounds() const { return node()->LocalToWorld().Bounds(LocalBounds()); }

bool TouchArea::Contains(Vector2 worldPoint) const {
  // A node scaled to zero along an axis has no inverse to apply, so it cannot be touched.
  if (node()->LocalToWorld().Determinant() == 0) return false;
  const Vector2 point = node()->LocalToWorld().Inverse().Apply(worldPoint);
  return radius > 0 ? glm::distance(point, offset) <= radius : LocalBounds().Contains(point);
}
