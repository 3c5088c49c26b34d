/*
 * Builds a thick line as one quad for each pair of neighbouring points, with a round cap at both
 * ends of every quad. Caps of adjoining quads overlap at the shared point and so round the joint.
 * Fewer than two points add nothing.
 */
#include "ui/widgets/MyLineDrawer.h"

#include "engine/render/Mesh.h"

REGISTER(MyLineDrawer)

namespace {

constexpr int kHalfTurn = 180;

}  // namespace

Vector2 MyLineDrawer::RotateVector2(float degrees, Vector2 point, Vector2 origin) {
  return Affine::From(origin, degrees, Vector2(1)).Apply(point - origin);
}

bool MyLineDrawer::BuildMesh(Mesh& mesh) const {
  for (size_t i = 1; i < pointer.size(); ++i) AddSegment(mesh, pointer[i - 1], pointer[i]);
  return true;
}

void MyLineDrawer::AddSegment(Mesh& mesh, Vector2 start, Vector2 end) const {
  const Vector2 along = Normalized(end - start) * radio;
  const Vector2 left(-along.y, along.x);
  const int first = mesh.AddVertex(start + left, color);
  for (const Vector2& corner : {start - left, end + left, end - left}) mesh.AddVertex(corner, color);
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first + 2, first + 3, first + 1);
  // Both caps run clockwise round the outside of the quad. With from and to swapped, the fan would
  // fold inward over the line.
  AddCap(mesh, start, start - left, start + left);
  AddCap(mesh, end, end + left, end - left);
}

// A fan that sweeps clockwise.
void MyLineDrawer::AddCap(Mesh& mesh, Vector2 center, Vector2 from, Vector2 to) const {
  // Whole degrees: a headPointCount of 7 gives 180 / 8 = 22, so the loop places points from 22 to
  // 176 and the last slice covers the remaining 4. The clamp keeps the step at 1 or more, so the
  // loop ends. A count of 0 gives 180, a flat end.
  const int step = kHalfTurn / std::clamp(headPointCount + 1, 1, kHalfTurn);
  if (step == kHalfTurn) return;
  const int hub = mesh.AddVertex(center, color);
  mesh.AddVertex(from, color);
  // Joins the new point to the vertex added just before it, so no other vertex may come between
  // from and the slices.
  const auto addSlice = [&](Vector2 rim) {
    const int vertex = mesh.AddVertex(rim, color);
    mesh.AddTriangle(vertex - 1, vertex, hub);
  };
  for (int angle = step; angle < kHalfTurn; angle += step) addSlice(RotateVector2(-angle, from, center));
  addSlice(to);
}
