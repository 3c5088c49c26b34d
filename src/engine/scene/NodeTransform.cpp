// Where a node is: its transform and its rectangle.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/scene/Node.h"

void Node::MarkWorldStale(Stale stale) {
  m_WorldStale = stale;
  ++m_MoveStamp;
  // The axes below and their places in their parents are still good, and the list stays as it is.
  if (stale != Stale::Whole) {
    for (Node* child = m_FreshChildren; child; child = child->m_NextFresh) child->InvalidateWorld(Stale::Above);
    return;
  }
  for (Node* child = std::exchange(m_FreshChildren, nullptr); child;) {
    Node* next = std::exchange(child->m_NextFresh, nullptr);
    child->m_InFreshList = false;
    child->InvalidateWorld(stale);
    child = next;
  }
}

// For a node that leaves its parent.
void Node::LeaveFreshList() {
  if (!std::exchange(m_InFreshList, false)) return;
  for (Node** link = &m_Parent->m_FreshChildren; *link; link = &(*link)->m_NextFresh) {
    if (*link == this) {
      *link = m_NextFresh;
      break;
    }
  }
  m_NextFresh = nullptr;
}

// The point of the parent's rectangle from which the anchored position is measured.
Vector2 Node::AnchorPoint() const {
  if (!m_Parent) return {};
  return (glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot) - m_Parent->m_Pivot) * m_Parent->Size();
}

Vector3 Node::LocalPosition() const { return {AnchorPoint() + m_AnchoredPosition, m_Depth}; }

void Node::SetLocalPosition(Vector3 position) {
  const Vector2 anchored = Vector2(position) - AnchorPoint();
  if (anchored == m_AnchoredPosition && position.z == m_Depth) return;
  m_AnchoredPosition = anchored;
  m_Depth = position.z;
  InvalidateWorld(Stale::Place);
}

const Affine& Node::WorkOutWorld() const {
  if (m_WorldStale != Stale::Above) m_PlaceInParent = AnchorPoint() + m_AnchoredPosition;
  const Vector2 place = m_PlaceInParent;
  if (m_WorldStale != Stale::Whole) {
    // The same numbers as the whole product gives for its origin.
    m_World.origin = m_Parent ? m_Parent->LocalToWorld().Apply(place) : place;
  } else {
    m_World = Affine::From(place, m_Rotation, Vector2(m_Scale));
    if (m_Parent) m_World = m_Parent->LocalToWorld() * m_World;
  }
  m_WorldDepth = m_Depth;
  if (m_Parent) {
    m_WorldDepth += m_Parent->m_WorldDepth;
    if (!std::exchange(m_InFreshList, true))
      m_NextFresh = std::exchange(m_Parent->m_FreshChildren, const_cast<Node*>(this));
  }
  m_WorldStale = Stale::Nothing;
  return m_World;
}

void Node::SetPosition(Vector3 position) {
  if (!m_Parent) return;
  const Affine& parent = m_Parent->LocalToWorld();
  // Under a parent scaled to zero every local position is the same place, so the present one is kept.
  if (parent.Determinant() == 0) return;
  // A crowd walks under a few parents whose axes stay as they are, and places itself every frame: the inverse of the
  // last axes is kept, by their bits, since it depends on nothing else. The place is the one InverseTransformPoint
  // gives.
  struct KeptInverse {
    Vector2 axes[2];
    Affine inverse;
  };
  thread_local KeptInverse kept{{{1, 0}, {0, 1}}, Affine{}.Inverse()};
  const Vector2 axes[2] = {parent.xAxis, parent.yAxis};
  if (std::memcmp(axes, kept.axes, sizeof(axes)) != 0) kept = {{axes[0], axes[1]}, parent.Inverse()};
  const Vector2 local = kept.inverse.ApplyToVector(Vector2(position) - parent.origin);
  SetLocalPosition(Vector3(local, position.z - m_Parent->m_WorldDepth));
}

float Node::Rotation() const {
  if (!m_Parent) return m_Rotation;
  const bool mirrored = m_Parent->LocalToWorld().Determinant() < 0;
  return m_Parent->Rotation() + (mirrored ? -m_Rotation : m_Rotation);
}

void Node::SetRotation(float degrees) {
  const float turn = degrees - m_Parent->Rotation();
  SetLocalRotation(m_Parent->LocalToWorld().Determinant() < 0 ? -turn : turn);
}

Vector2 Node::WorldScale() const { return Vector2(m_Scale) * (m_Parent ? m_Parent->WorldScale() : Vector2(1)); }

Vector3 Node::TransformPoint(Vector3 local) const {
  const Vector2 point = LocalToWorld().Apply(Vector2(local));
  return {point, m_WorldDepth + local.z};
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
  const Affine& transform = LocalToWorld();
  const Vector2 point = transform.Inverse().ApplyToVector(Vector2(world) - transform.origin);
  return {point, world.z - m_WorldDepth};
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
  if (min == m_AnchorMin && max == m_AnchorMax) return;
  m_AnchorMin = min;
  m_AnchorMax = max;
  RectangleChanged();
}

void Node::SetPivot(Vector2 pivot) {
  if (pivot == m_Pivot) return;
  m_Pivot = pivot;
  RectangleChanged();
}

void Node::SetSizeDelta(Vector2 delta) {
  if (delta == m_SizeDelta) return;
  if (delta.x != m_SizeDelta.x && m_AnchorMin.x == m_AnchorMax.x) m_Hints.width = std::max(0.0f, delta.x);
  if (delta.y != m_SizeDelta.y && m_AnchorMin.y == m_AnchorMax.y) m_Hints.height = std::max(0.0f, delta.y);
  m_SizeDelta = delta;
  RectangleChanged();
}

Vector2 Node::AnchorSpan() const {
  return m_AnchorMin == m_AnchorMax || !m_Parent ? Vector2() : (m_AnchorMax - m_AnchorMin) * m_Parent->Size();
}

Vector2 Node::SpannedSize() const { return AnchorSpan() + m_SizeDelta; }

void Node::SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }

void Node::SetLaidOutSize(Vector2 size) {
  const Vector2 delta = size - AnchorSpan();
  if (std::exchange(m_SizeDelta, delta) != delta) RectangleChanged();
}

Rect Node::LocalRect() const {
  const Vector2 size = Size();
  return {-m_Pivot * size, (1.0f - m_Pivot) * size};
}

void Node::SetHints(const LayoutHints& hints) {
  if (hints == m_Hints) return;
  m_Hints = hints;
  RectangleChanged();
}
