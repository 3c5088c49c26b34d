#include "ui/scene/ObjFor25D.h"

#include "core/Collections.h"

REGISTER(ObjFor25D)
REGISTER(ObjFor25D_Character)
REGISTER(ObjFor25D_Customer)
REGISTER(ObjFor25D_Mesh)
REGISTER(ObjFor25D_SR)
REGISTER(ObjFor25DMgr)

void ObjFor25D::ChangeUpdateType(EObjFor25DUpdateType type) {
  if (type == m_updateZType) return;
  const bool listed = IsActiveAndEnabled() && IsPerFrame();
  if (listed) ObjFor25DMgr::Instance()->Remove(*this);
  m_updateZType = type;
  if (IsActiveAndEnabled() && IsPerFrame()) Enlist();
}

void ObjFor25D::UpdatePos() { Place(*node(), halfBound().y); }

void ObjFor25D::Place(Node& placed, float halfHeight) {
  const Vector3 position = placed.Position();
  m_targetPos = Vector3(Vector2(position), (m_floorHeight + (position.y - halfHeight)) * ObjFor25DUtils::tan45);
  // Only the depth is written: taking x and y to the world and back every frame would let rounding errors add up.
  const Node* parent = placed.ParentPointer();
  const float parentDepth = parent ? parent->Position().z : 0;
  placed.SetLocalDepth(m_targetPos.z - parentDepth);
  m_Placed = Placed{placed.MoveStamp(), m_floorHeight, halfHeight};
}

void ObjFor25D::PlaceIfMoved(Node& placed) {
  const float halfHeight = halfBound().y;
  if (m_Placed != Placed{placed.MoveStamp(), m_floorHeight, halfHeight}) Place(placed, halfHeight);
}

void ObjFor25D::OnEnabled() {
  if (IsPerFrame()) Enlist();
  if (m_updateZType == EObjFor25DUpdateType::OnEnableOnce) UpdatePos();
}

void ObjFor25D::OnDisabled() {
  if (!IsPerFrame()) return;
  if (const auto registry = ObjFor25DMgr::Instance()) registry->Remove(*this);
}

void ObjFor25D::Enlist() {
  m_ListedNode = node().Get();
  ObjFor25DMgr::Instance()->Registered(*this);
}

bool ObjFor25D::IsPerFrame() const {
  return m_updateZType == EObjFor25DUpdateType::OnPerUpdate || m_updateZType == EObjFor25DUpdateType::OnPerLateUpdate;
}

Vector3 ObjFor25DUtils::CaluteTargetPos(const ObjFor25D& object) {
  const Vector2 position(object.node()->Position());
  return Vector3(position, (object.m_floorHeight + (position.y - object.halfBound().y)) * tan45);
}

void ObjFor25DMgr::Registered(ObjFor25D& object) {
  Objects& objects = reg25DObjs[object.updateZType()];
  if (!Contains(objects, &object)) objects.push_back(&object);
}

void ObjFor25DMgr::UpdateTragetPos(const Objects& objects) {
  // They lie apart on the heap: asking a few places on for each one's memory, then for its node's, keeps the pass from
  // waiting for each in turn.
  constexpr size_t kObjectsAhead = 8, kNodesAhead = 4;
  for (size_t i = 0; i < objects.size(); ++i) {
    if (i + kObjectsAhead < objects.size()) Prefetch(objects[i + kObjectsAhead]);
    if (i + kNodesAhead < objects.size()) objects[i + kNodesAhead]->m_ListedNode->PrefetchTransform();
    objects[i]->PlaceIfMoved(*objects[i]->m_ListedNode);
  }
}
