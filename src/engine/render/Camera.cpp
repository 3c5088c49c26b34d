/*
 * Keeps the enabled cameras in the order they were enabled. The front one is the main camera, and
 * the conversions between screen and world follow from its position and size.
 */
#include "engine/render/Camera.h"

#include "engine/base/Host.h"

REGISTER(Camera)

namespace {

std::vector<Ref<Camera>> g_Active;

}  // namespace

Ref<Camera> Camera::Main() { return g_Active.empty() ? nullptr : g_Active.front(); }

Affine Camera::ScreenToWorldTransform() {
  const Ref<Camera> camera = Main();
  // World units per screen unit: the default size gives 2 * 5.69 / 1138 = 0.01.
  const float scale = 2 * (camera ? camera->orthographicSize : kDefaultSize) / Host::kScreenHeight;
  const Vector2 middle = camera ? Vector2(camera->node()->Position()) : Vector2();
  return Affine::From(middle - Host::ScreenSize() * (scale / 2), 0, Vector2(scale));
}

Rect Camera::VisibleRect() { return ScreenToWorldTransform().Bounds({{}, Host::ScreenSize()}); }

void Camera::OnEnabled() { g_Active.push_back(this); }

void Camera::OnDisabled() { std::erase(g_Active, this); }
