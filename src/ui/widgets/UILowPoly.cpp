/*
 * Builds the polygon as a fan of triangles around the centre, with an optional outline as a band
 * outside it. The corners are placed by the weights in m_CornerWeightD; the setters by index and
 * tag first look the corner up in m_CornerWeightL and then write there too. With a second ring,
 * both rings share one numbering in which the main corners are odd.
 */
#include "ui/widgets/UILowPoly.h"

#include "core/Collections.h"
#include "engine/render/Mesh.h"

REGISTER(UILowPoly)

void UILowPoly::SetCornerWeight(int corner, float weight) {
  if (!m_Switch2) {
    m_CornerWeightD[corner] = weight;
    return;
  }
  // Main corners 1, 2 and 3 are numbers 1, 3 and 5 of both rings. With 10 corners in all, setting
  // corner 1 also sets numbers 10 and 2, judged against the main corners 9 and 3.
  const int count = std::max(CornerCount(), 1), main = 2 * corner - 1;
  const auto wrapped = [count](int number) { return ((number - 1) % count + count) % count + 1; };
  m_CornerWeightD[main] = weight;
  for (const int side : {-1, 1}) {
    const auto far = m_CornerWeightD.find(wrapped(main + 2 * side));
    // Stays 1 when the far corner has no weight yet or when just one of the two is 0; weights 1.5
    // and 2 give 1.5.
    float between = 1;
    // It collapses only between two collapsed corners.
    if (far != m_CornerWeightD.end() && (weight == 0) == (far->second == 0)) between = std::min(weight, far->second);
    m_CornerWeightD[wrapped(main + side)] = between;
  }
}

void UILowPoly::SetCornerWeightByCornerIndex(int index, float weight) {
  const auto corner = std::ranges::find(m_CornerWeightL, index, &MainCornerInfo::m_Index);
  if (corner == m_CornerWeightL.end()) return;
  corner->m_Weight = weight;
  SetCornerWeight(index, weight);
}

void UILowPoly::SetCornerWeightByCornerTag(const std::string& tag, float weight) {
  SetCornerWeightByCornerIndex(ConvertCornerTagToIndex(tag), weight);
}

void UILowPoly::SetCornerIndexTag(int index, std::string tag) {
  const auto corner = std::ranges::find(m_CornerWeightL, index, &MainCornerInfo::m_Index);
  if (corner != m_CornerWeightL.end()) corner->m_Tag = std::move(tag);
}

int UILowPoly::ConvertCornerTagToIndex(const std::string& tag) const {
  const auto corner = std::ranges::find(m_CornerWeightL, tag, &MainCornerInfo::m_Tag);
  return corner == m_CornerWeightL.end() ? 0 : corner->m_Index;
}

bool UILowPoly::BuildMesh(Mesh& mesh) const {
  if (m_StartRadius < 1 || m_PolygonideCount < 2) return true;
  const int count = CornerCount();
  mesh.AddVertex({0, 0}, color);
  for (int i = 0; i < count; ++i) {
    mesh.AddVertex(CornerPosition(i), color);
    mesh.AddTriangle(0, i + 1, (i + 1) % count + 1);
  }
  if (m_OutlineWidth != 0) AddOutline(mesh);
  return true;
}

Vector2 UILowPoly::CornerPosition(int index) const {
  const bool second = m_Switch2 && index % 2 == 1;
  const float weight = _TryGetValueSafely(m_CornerWeightD, index + 1, 1.0f);
  // A weight between 0 and 1 still lies at the start radius. With radius 100 and offset 40, weight
  // 0.5 gives 100 and 1.5 gives 120.
  const float start = weight > 0 ? (second ? m_StartRadius2 : m_StartRadius) : 0;
  const float distance = start + std::max(weight - 1, 0.0f) * (second ? m_OffsetRadius2 : m_OffsetRadius);
  const float degrees = 360.0f / CornerCount() * index + (second ? m_AngleOffset2 : m_AngleOffset);
  return Affine::From({0, 0}, degrees, Vector2(1)).Apply({0, distance});
}

void UILowPoly::AddOutline(Mesh& mesh) const {
  // With 5 corners the fill uses vertices 0 to 5, the inner edge starts at 6 and the outer at 11.
  // The inner edge repeats the fill's positions because its vertices carry the outline's colour.
  const int count = CornerCount(), inner = count + 1, outer = 2 * count + 1;
  const float oddWidth = m_OutlineWidth * m_StartRadius2 / m_StartRadius;
  for (int i = 0; i < count; ++i) mesh.AddVertex(CornerPosition(i), m_OutlineColor);
  for (int i = 0; i < count; ++i) {
    const Vector2 corner = CornerPosition(i);
    const int next = (i + 1) % count;
    mesh.AddVertex(corner + Normalized(corner) * (i % 2 == 0 ? m_OutlineWidth : oddWidth), m_OutlineColor);
    mesh.AddTriangle(inner + i, outer + i, outer + next);
    mesh.AddTriangle(inner + i, outer + next, inner + next);
  }
}
