/*
 * Builds and hit-tests a disc-shaped image that shows progress by colouring part of its rim, and
 * finds the topmost hit below a raycaster's node. The plain image and the tap box are only
 * registered here.
 */
#include "ui/widgets/KVImage.h"

#include <numbers>

#include "engine/input/Pointer.h"
#include "engine/render/Mesh.h"

REGISTER(KVImage)
REGISTER(KVImageBox)
REGISTER(KVCircleImage)
REGISTER(KVGraphicRaycaster)

bool KVCircleImage::BuildMesh(Mesh& mesh) const {
  const Rect box = node()->LocalRect();
  if (box.IsEmpty() || segements < 1) return true;
  const Vector2 uvCenter(0.5f);
  // Counts coloured rim vertices. With 50 segements, 0.5 gives 26, so vertices 0 to 25 are
  // coloured; 1 gives 51, the whole rim. Zero is handled apart, or the + 1 would colour one
  // vertex.
  const int filled = showPercent == 0 ? 0 : static_cast<int>(showPercent * static_cast<float>(segements)) + 1;
  mesh.AddVertex(box.Center(), GetOriginColor(), uvCenter);
  for (int i = 0; i <= segements; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segements);
    const Vector2 offset = Vector2(std::cos(angle), std::sin(angle)) * (box.Width() / 2);
    mesh.AddVertex(box.Center() + offset, i < filled ? color : GRAY_COLOR, uvCenter + offset / box.Size());
  }
  // Vertex 0 is the centre and the rim starts at 1, so the mesh must be empty at the start. The
  // last triangle returns to vertex 1 to close the disc.
  for (int i = 1; i <= segements; ++i) mesh.AddTriangle(i, 0, i == segements ? 1 : i + 1);
  return true;
}

bool KVCircleImage::AcceptsHit(Vector2 localPoint) const {
  const Rect box = node()->LocalRect();
  return !accurateRaycast || glm::distance(localPoint, box.Center()) <= box.Width() / 2;
}

Color KVCircleImage::GetOriginColor() const { return Lerp(GRAY_COLOR, Color::White(), Clamp01(showPercent)); }

Ref<Node> KVGraphicRaycaster::Raycast(Vector2 screenPosition) const {
  for (const Ref<Node>& hit : Pointer::RaycastAll(screenPosition)) {
    if (hit->IsChildOf(node())) return hit;
  }
  return nullptr;
}
