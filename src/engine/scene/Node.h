#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Prefetch.h"
#include "engine/base/Ref.h"

class ClassInfo;
class Component;

// What a node asks of the row, column or grid it sits in.
struct LayoutHints {
  static constexpr float kAuto = -1;

  float width = kAuto, height = kAuto;  // kAuto: as large as the content.
  float minWidth = 0, minHeight = 0;
  float maxWidth = kAuto, maxHeight = kAuto;
  float grow = 0;       // Its share of the room that is left over.
  bool ignore = false;  // Placed by its own anchors, taking no room.

  bool operator==(const LayoutHints&) const = default;
};

// One object of the scene: a name, a place in the tree, a transform, a rectangle and components.
// The rectangle matters to UI; for scene objects it is empty, and the anchored position is the local position.
class Node final : public Object {
 public:
  // Without a parent it is a root of the scene.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
  // The same, but no hook runs below it until Wake: for building a tree whose fields are bound afterwards.
  static Ref<Node> CreateDormant(std::string name, const Ref<Node>& parent = nullptr);
  void Wake();
  // For building below a node that is not active, such as a dormant root: nothing walks or lays out what is not
  // active, and the node that becomes active tells of all below it, so these tell only of the shape. `children` is
  // room for the new node's own children. Both throw for a node that is active.
  static Node& CreateBelowInactive(std::string name, Node& parent, size_t children);
  Component& AddComponentWhileInactive(const ClassInfo& type);
  // Only Create makes one, with the key that only it has: the node and its count of owners then share one allocation.
  class Key {
    friend class Node;
    Key() = default;
  };
  explicit Node(Key) : Node() {}
  ~Node() override;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  // "Root/Child/This".
  std::string Path() const;

  // Activity. Hooks run before SetActive returns.
  void SetActive(bool active);
  bool ActiveSelf() const { return m_ActiveSelf; }
  bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }

  // The tree.
  Ref<Node> Parent() const { return ParentPointer(); }
  // Becomes the last child. It keeps its place in the world, or else its anchored position, rotation and scale.
  void SetParent(const Ref<Node>& parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  // Throws when out of range.
  Ref<Node> GetChild(int index) const;
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // True for the node itself too.
  bool IsChildOf(const Ref<Node>& ancestor) const;
  // A child by name or by a path "A/B"; a descendant at any depth, depth first. Both see inactive nodes.
  Ref<Node> Find(std::string_view path) const;
  Ref<Node> FindDescendant(std::string_view name) const;

  // Components. T may be a base class or an interface.
  Ref<Component> AddComponent(const ClassInfo& type);
  template <class T>
  Ref<T> AddComponent();
  template <class T>
  Ref<T> GetOrAddComponent();
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // These three look at this node too.
  template <class T>
  Ref<T> GetComponentInParent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // Calls a method named in METHODS on every component here that has it. False when none has.
  bool SendMessage(std::string_view method, const std::string& argument = "");

  // The transform. Rotation is in degrees, counter-clockwise; z is only a depth, summed down the tree.
  // The Vector2 forms leave z alone.
  Vector3 LocalPosition() const;
  void SetLocalPosition(Vector3 position);
  void SetLocalPosition(Vector2 position) { SetLocalPosition(Vector3(position, m_Depth)); }
  // Only the depth: x and y stay exactly as they are.
  // These setters are in line, as the animation calls them for every pose.
  void SetLocalDepth(float depth) {
    if (depth == m_Depth) return;
    m_Depth = depth;
    InvalidateWorld(Stale::Above);
  }
  float LocalRotation() const { return m_Rotation; }
  void SetLocalRotation(float degrees) {
    if (degrees == m_Rotation) return;
    m_Rotation = degrees;
    InvalidateWorld();
  }
  Vector3 LocalScale() const { return m_Scale; }
  void SetLocalScale(Vector3 scale) {
    if (scale == m_Scale) return;
    m_Scale = scale;
    InvalidateWorld();
  }
  void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

  // These two are in line while the world is up to date, as the animation and the depth pass ask for them every frame.
  Vector3 Position() const {
    const Vector2 origin = LocalToWorld().origin;
    return {origin, m_WorldDepth};
  }
  void SetPosition(Vector3 position);
  void SetPosition(Vector2 position) { SetPosition(Vector3(position, Position().z)); }
  float Rotation() const;
  void SetRotation(float degrees);
  Vector2 WorldScale() const;
  const Affine& LocalToWorld() const { return m_WorldStale == Stale::Nothing ? m_World : WorkOutWorld(); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one; the size is the
  // distance between the anchors plus the size delta.
  Vector2 AnchorMin() const { return m_AnchorMin; }
  Vector2 AnchorMax() const { return m_AnchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return m_Pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
  void SetAnchoredPosition(Vector2 position) {
    if (position == m_AnchoredPosition) return;
    m_AnchoredPosition = position;
    InvalidateWorld(Stale::Place);
  }
  Vector2 SizeDelta() const { return m_SizeDelta; }
  // An axis that these two change becomes fixed in the hints, so that the layout does not undo it.
  void SetSizeDelta(Vector2 delta);
  // Most nodes' anchors meet, which leaves them their own size: found here without a call.
  Vector2 Size() const { return m_AnchorMin == m_AnchorMax ? Vector2() + m_SizeDelta : SpannedSize(); }
  void SetSize(Vector2 size);
  // For the layout: leaves the hints alone.
  void SetLaidOutSize(Vector2 size);
  Rect LocalRect() const;
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

  const LayoutHints& Hints() const { return m_Hints; }
  void SetHints(const LayoutHints& hints);

  // For the engine's own walks, which must not change the tree meanwhile.
  Node* ParentPointer() const { return m_Parent == s_SceneRoot ? nullptr : m_Parent; }
  const std::vector<std::shared_ptr<Node>>& ChildList() const { return m_Children; }
  const std::vector<std::shared_ptr<Component>>& ComponentList() const { return m_Components; }
  // The nameless node above all roots.
  static Node& SceneRoot();
  // Changes whenever a node or component is added, removed, moved in the tree, shown or hidden.
  static uint64_t TreeVersion();
  // Changes whenever a node gains or loses a component or a child, not when one is shown or hidden; each node's own
  // stamp takes the new value when that happens to it. What is found by type on a node, or up its parents, holds
  // while they stay.
  static uint64_t ShapeVersion();
  uint64_t ShapeStamp() const { return m_ShapeStamp; }
  // The nodes at or below which that happened since the last call, or a component started or stopped running, in no
  // order and perhaps more than once; false when there were too many to keep, and then the whole tree may have changed.
  static bool TakeChangedNodes(std::vector<Node*>& into);
  // For a component of this node that started or stopped running.
  void NoteRunningChange();
  // No two nodes made in a run of the game have the same, though one may lie where another lay.
  uint64_t Serial() const { return m_Serial; }
  // The layout hears of every node whose activity, children, hints or rectangle changed.
  static void SetLayoutListener(void (*listener)(Node&));
  static int LiveCount();
  // For the animation, which keeps plain pointers to the nodes it poses and checks their handles only when this count
  // has moved: it grows whenever a node so marked is buried.
  void MarkPosed() const { m_Posed = true; }
  static uint64_t PosedBurials() { return s_PosedBurials; }
  // Changes whenever the node's world place, axes or depth may have changed since it was last taken, also by a change
  // above it: the same stamp taken twice means it stands where it stood. Taking it works out a world that is not
  // up to date.
  uint32_t MoveStamp() const {
    if (m_WorldStale != Stale::Nothing) LocalToWorld();
    return m_MoveStamp;
  }
  // Where the transform's memory lies, for a pass that asks for it ahead: a list may keep it and ask for it later,
  // which is harmless even once the node has gone (calling into a gone node is not).
  struct TransformMemory {
    const void* start = nullptr;
    size_t bytes = 0;
  };
  TransformMemory TransformMemoryOf() const {
    return {&m_AnchoredPosition, static_cast<size_t>(reinterpret_cast<const char*>(&m_NextFresh + 1) -
                                                     reinterpret_cast<const char*>(&m_AnchoredPosition))};
  }
  // Asks for the memory of the transform ahead of a pass that reads or writes it.
  void PrefetchTransform() const {
    const TransformMemory memory = TransformMemoryOf();
    Prefetch(memory.start, memory.bytes);
  }

 private:
  friend class SceneLoop;
  friend Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent);

  Node();
  static std::shared_ptr<Node> Make(std::string name);
  // Makes it the last child. Its caller then tells the layout and the walks that it came, once.
  void Attach(Node& parent, std::shared_ptr<Node> self);
  void TellArrival();
  std::shared_ptr<Node> Detach();
  void UpdateActivity();
  bool ShouldBeActive() const;
  void SpreadActivity(std::vector<std::shared_ptr<Component>>& affected);
  // How much of a node's world is out of date: nothing; its place and depth, as something above it has moved; those
  // and its own place in its parent too; or the whole transform. A node is never fresher than its parent.
  enum class Stale : uint8_t { Nothing, Above, Place, Whole };
  // A move or a new depth leaves the axes as they were: only places are worked out again, and below it only by where
  // the parent now is.
  void InvalidateWorld(Stale stale = Stale::Whole) {
    if (m_WorldStale < stale) MarkWorldStale(stale);
  }
  void MarkWorldStale(Stale stale);
  // Brings the world up to date, and the parents' first.
  const Affine& WorkOutWorld() const;
  static void NotePosedBurial() { ++s_PosedBurials; }
  static inline uint64_t s_PosedBurials = 0;
  // Made by the first call to SceneRoot, which comes before any node has a parent.
  static inline Node* s_SceneRoot = nullptr;
  void RectangleChanged();
  void TreeChanged();
  void ChildChanged(const Node& child);
  void ShapeChanged();
  Vector2 AnchorPoint() const;
  Vector2 AnchorSpan() const;
  Vector2 SpannedSize() const;

  // Finds components by a cast that the caller supplies, so that the templates above stay small.
  using Cast = void* (*)(Component*);
  template <class T>
  static void* CastTo(Component* component) {
    return KnownCast<T>(component);
  }
  enum class Reach { Self, Parents, ActiveChildren, AllChildren };
  void* FindFirst(Cast cast, Reach reach) const;
  void FindAll(Cast cast, Reach reach, std::vector<void*>& found) const;
  template <class T>
  std::vector<Ref<T>> FindAll(Reach reach) const;

  std::string m_Name;
  Node* m_Parent = nullptr;
  std::vector<std::shared_ptr<Node>> m_Children;
  std::vector<std::shared_ptr<Component>> m_Components;
  bool m_ActiveSelf = true, m_ActiveInHierarchy = false, m_Dormant = false, m_Dying = false;
  uint64_t m_ShapeStamp = 0;
  const uint64_t m_Serial;

  Vector2 m_AnchoredPosition, m_SizeDelta;
  Vector2 m_AnchorMin{0.5f}, m_AnchorMax{0.5f}, m_Pivot{0.5f};
  Vector3 m_Scale{1};
  float m_Depth = 0, m_Rotation = 0;
  LayoutHints m_Hints;

  // While a node is stale, so is everything below it, at least as much. The children that have worked out their world
  // since this node was last wholly stale are listed, through their m_NextFresh, so that marking it visits only those,
  // not every child; one whose axes alone are still good stays listed.
  void LeaveFreshList();
  mutable Stale m_WorldStale = Stale::Whole;
  mutable bool m_InFreshList = false, m_Posed = false;
  // Counts the times its world went out of date; an up-to-date world is reached by every change that can move it.
  uint32_t m_MoveStamp = 0;
  mutable Affine m_World;
  mutable Vector2 m_PlaceInParent;  // The anchor point and the anchored position, as found when last worked out.
  mutable float m_WorldDepth = 0;
  mutable Node* m_FreshChildren = nullptr;
  mutable Node* m_NextFresh = nullptr;
};

// Destroys the node and all below it at the end of the frame, or of the frame in which `delay` scaled seconds are over.
// An empty or dead Ref is ignored.
void Destroy(const Ref<Node>& node, float delay = 0);
// The hooks run now; the memory still lasts to the end of the frame.
void DestroyImmediate(const Ref<Node>& node);

// A copy of the node and all below it, as last child of `parent`. References within the original point within the copy.
Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent = nullptr);

template <class T>
Ref<T> Node::AddComponent() {
  static_assert(std::is_same_v<typename T::Self, T>, "the class lacks its COMPONENT line");
  return AddComponent(T::StaticClass()).template As<T>();
}

template <class T>
Ref<T> Node::GetOrAddComponent() {
  const Ref<T> found = GetComponent<T>();
  return found ? found : AddComponent<T>();
}

template <class T>
Ref<T> Node::GetComponent() const {
  return static_cast<T*>(FindFirst(&CastTo<T>, Reach::Self));
}

template <class T>
Ref<T> Node::GetComponentInParent() const {
  return static_cast<T*>(FindFirst(&CastTo<T>, Reach::Parents));
}

template <class T>
Ref<T> Node::GetComponentInChildren(bool includeInactive) const {
  return static_cast<T*>(FindFirst(&CastTo<T>, includeInactive ? Reach::AllChildren : Reach::ActiveChildren));
}

template <class T>
std::vector<Ref<T>> Node::GetComponents() const {
  return FindAll<T>(Reach::Self);
}

template <class T>
std::vector<Ref<T>> Node::GetComponentsInChildren(bool includeInactive) const {
  return FindAll<T>(includeInactive ? Reach::AllChildren : Reach::ActiveChildren);
}

template <class T>
std::vector<Ref<T>> Node::FindAll(Reach reach) const {
  std::vector<void*> found;
  FindAll(&CastTo<T>, reach, found);
  std::vector<Ref<T>> refs;
  for (void* each : found) refs.push_back(static_cast<T*>(each));
  return refs;
}
