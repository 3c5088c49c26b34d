#pragma once

#include <optional>

#include "core/Singleton.h"

ENUM(EObjFor25DUpdateType, None, OnEnableOnce, OnPerUpdate, OnPerLateUpdate, OnCustomUpdate)

// Sets a scene object's depth from the height of its base, so that what stands lower in the picture covers the rest.
// Give an object whose node is at its feet `m_HalfBound="0"`.
class ObjFor25D : public Component {
  COMPONENT(ObjFor25D, Component, m_updateZType, m_floorHeight)

 public:
  virtual Vector2 halfBound() const = 0;
  EObjFor25DUpdateType updateZType() const { return m_updateZType; }
  // While the component is disabled, it takes effect when it is enabled.
  virtual void ChangeUpdateType(EObjFor25DUpdateType type);
  virtual void UpdatePos();

  void OnEnabled() override;
  void OnDisabled() override;

  float m_floorHeight = 0;
  Vector3 m_targetPos;

 private:
  bool IsPerFrame() const;
  // Works out the depth of `placed`, its node, whose base lies `halfHeight` below it.
  void Place(Node& placed, float halfHeight);
  void PlaceIfMoved(Node& placed);
  void Enlist();

  EObjFor25DUpdateType m_updateZType = EObjFor25DUpdateType::None;
  // What the depth was last worked out from: the node's move stamp once it stood at that depth, and the floor and the
  // bound; none until it is first worked out.
  struct Placed {
    uint32_t moveStamp;
    float floorHeight, halfHeight;
    bool operator==(const Placed&) const = default;
  };
  std::optional<Placed> m_Placed;
  // The node, kept when the object is listed for the pass of each frame: while it is listed, it is enabled and its node
  // stands, so the pass needs no handle. Only the pass reads it.
  Node* m_ListedNode = nullptr;

  friend class ObjFor25DMgr;
};

// The depth of a figure.
class ObjFor25D_Character : public ObjFor25D {
  COMPONENT(ObjFor25D_Character, ObjFor25D, m_HalfBound)

 public:
  Vector2 halfBound() const override { return m_HalfBound; }

  Vector2 m_HalfBound{0.25f, 0.5f};
};

class ObjFor25D_Customer : public ObjFor25D_Character {
  COMPONENT(ObjFor25D_Customer, ObjFor25D_Character)
};

// The depth of a prop made of several pictures.
class ObjFor25D_Mesh : public ObjFor25D {
  COMPONENT(ObjFor25D_Mesh, ObjFor25D, m_HalfBound)

 public:
  Vector2 halfBound() const override { return m_HalfBound; }

  Vector2 m_HalfBound;
};

// The depth of a single sprite.
class ObjFor25D_SR : public ObjFor25D_Mesh {
  COMPONENT(ObjFor25D_SR, ObjFor25D_Mesh)
};

namespace ObjFor25DUtils {
inline constexpr float tan45 = 1;  // The slant at which the scenes are seen.
Vector3 CaluteTargetPos(const ObjFor25D& object);
}  // namespace ObjFor25DUtils

// Updates the depth of everything that moves.
class ObjFor25DMgr : public MonoSingleton<ObjFor25DMgr>, public IMgr {
  COMPONENT(ObjFor25DMgr, MonoSingleton<ObjFor25DMgr>)

 public:
  // Only those between OnEnabled and OnDisabled, so the pass needs no handles.
  using Objects = std::vector<ObjFor25D*>;

  void Init() override { reg25DObjs.clear(); }
  void Clear() override { reg25DObjs.clear(); }
  void FrameTick() override { UpdateTragetPos(GetTargetTypeObjs(EObjFor25DUpdateType::OnPerUpdate)); }
  void LateFrameTick() override { UpdateTragetPos(GetTargetTypeObjs(EObjFor25DUpdateType::OnPerLateUpdate)); }

  void Registered(ObjFor25D& object);
  void Remove(ObjFor25D& object) { std::erase(reg25DObjs[object.updateZType()], &object); }
  const Objects& GetTargetTypeObjs(EObjFor25DUpdateType type) { return reg25DObjs[type]; }
  static void UpdateTragetPos(const Objects& objects);

 private:
  std::map<EObjFor25DUpdateType, Objects> reg25DObjs;
};
