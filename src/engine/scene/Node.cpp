#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/SceneLoop.h"

namespace {

uint64_t g_TreeVersion = 0, g_ShapeVersion = 0, g_NodesMade = 0;
// The nodes whose part of the tree changed since a walk last asked; past a few thousand, only that there were many.
struct ChangedNodes {
  static constexpr size_t kKept = 4096;
  std::vector<Node*> nodes;
  bool overflowed = false;

  void Note(Node* node) {
    if (overflowed || (!nodes.empty() && nodes.back() == node)) return;
    if (nodes.size() == kKept) {
      overflowed = true;
      nodes.clear();
      return;
    }
    nodes.push_back(node);
  }
};
ChangedNodes g_ChangedNodes;
int g_LiveCount = 0;
void (*g_LayoutListener)(Node&) = nullptr;

}  // namespace

Node::Node() : m_Serial(++g_NodesMade) { ++g_LiveCount; }

Node::~Node() { --g_LiveCount; }

Node& Node::SceneRoot() {
  if (!s_SceneRoot) {
    s_SceneRoot = new Node;
    s_SceneRoot->m_ActiveInHierarchy = true;
  }
  return *s_SceneRoot;
}

uint64_t Node::TreeVersion() { return g_TreeVersion; }

uint64_t Node::ShapeVersion() { return g_ShapeVersion; }

void Node::ShapeChanged() { m_ShapeStamp = ++g_ShapeVersion; }

bool Node::TakeChangedNodes(std::vector<Node*>& into) {
  into.clear();
  std::swap(into, g_ChangedNodes.nodes);
  return !std::exchange(g_ChangedNodes.overflowed, false);
}

void Node::NoteRunningChange() { g_ChangedNodes.Note(this); }

void Node::SetLayoutListener(void (*listener)(Node&)) { g_LayoutListener = listener; }

int Node::LiveCount() { return g_LiveCount; }

std::shared_ptr<Node> Node::Make(std::string name) {
  auto node = std::make_shared<Node>(Key());
  node->m_Name = std::move(name);
  return node;
}

// Woken at once, it tells of its coming once: as it becomes active, or else only as it arrives, which is all that
// changes for a node of a tree being built.
Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  const auto node = Make(std::move(name));
  node->Attach(parent ? *parent : SceneRoot(), node);
  if (node->ShouldBeActive()) {
    node->UpdateActivity();
  } else {
    node->TellArrival();
  }
  return node;
}

Ref<Node> Node::CreateDormant(std::string name, const Ref<Node>& parent) {
  const auto node = Make(std::move(name));
  node->m_Dormant = true;
  node->Attach(parent ? *parent : SceneRoot(), node);
  node->TellArrival();
  return node;
}

Node& Node::CreateBelowInactive(std::string name, Node& parent, size_t children) {
  if (parent.m_ActiveInHierarchy) throw std::logic_error(fmt::format("{} is active", parent.Path()));
  auto node = Make(std::move(name));
  Node& made = *node;
  made.m_Children.reserve(children);
  made.Attach(parent, std::move(node));
  ++g_TreeVersion;
  return made;
}

// Its activity stays as it is, so no hook runs.
Component& Node::AddComponentWhileInactive(const ClassInfo& type) {
  if (m_ActiveInHierarchy) throw std::logic_error(fmt::format("{} is active", Path()));
  std::shared_ptr<Component> component = type.CreateComponent();
  if (!component) throw std::logic_error(fmt::format("{} is not a component that can be created", type.name));
  component->m_Node = this;
  if (m_Components.capacity() == 0) m_Components.reserve(4);
  m_Components.push_back(std::move(component));
  ShapeChanged();
  ++g_TreeVersion;
  return *m_Components.back();
}

void Node::Wake() {
  m_Dormant = false;
  UpdateActivity();
}

std::string Node::Path() const { return ParentPointer() ? m_Parent->Path() + "/" + m_Name : m_Name; }

void Node::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  UpdateActivity();
}

// Every flag is settled before the first hook runs, so hooks see the final state and may change it again.
void Node::UpdateActivity() {
  if (ShouldBeActive() == m_ActiveInHierarchy) {  // As for a node made below one that is inactive: nothing below moves.
    // Below a node that is not active, nothing is walked or laid out until that one becomes active and tells of it.
    if (m_Parent && !m_Parent->m_ActiveInHierarchy) {
      ++g_TreeVersion;
      return;
    }
    TreeChanged();
    if (m_Parent) m_Parent->ChildChanged(*this);
    return;
  }
  // The list keeps its room from one update to the next; one that a hook starts meanwhile takes a list of its own.
  static auto* spare = new std::vector<std::shared_ptr<Component>>;
  std::vector<std::shared_ptr<Component>> affected = std::exchange(*spare, {});
  SpreadActivity(affected);
  TreeChanged();
  if (m_Parent) m_Parent->ChildChanged(*this);
  if (!m_ActiveInHierarchy) {
    for (const auto& component : affected) component->StopAllRoutines();
  }
  for (const auto& component : affected) component->FollowActivity();
  affected.clear();
  if (affected.capacity() > spare->capacity()) *spare = std::move(affected);
}

bool Node::ShouldBeActive() const {
  return m_ActiveSelf && !m_Dormant && !m_Dying && m_Parent && m_Parent->m_ActiveInHierarchy;
}

void Node::SpreadActivity(std::vector<std::shared_ptr<Component>>& affected) {
  const bool active = ShouldBeActive();
  if (active == m_ActiveInHierarchy) return;
  m_ActiveInHierarchy = active;
  affected.insert(affected.end(), m_Components.begin(), m_Components.end());
  for (const auto& child : m_Children) child->SpreadActivity(affected);
}

void Node::TreeChanged() {
  ++g_TreeVersion;
  g_ChangedNodes.Note(this);
  if (g_LayoutListener && m_Parent) g_LayoutListener(*this);
}

// A child that layout ignores takes no room in its parent, so its coming and going leaves the parent's layout alone:
// a crowd of characters is not laid out again each time one of them arrives.
void Node::ChildChanged(const Node& child) {
  if (child.m_Hints.ignore) {
    ++g_TreeVersion;
    g_ChangedNodes.Note(this);
  } else {
    TreeChanged();
  }
}

void Node::RectangleChanged() {
  InvalidateWorld();
  if (g_LayoutListener) g_LayoutListener(*this);
}

void Node::Attach(Node& parent, std::shared_ptr<Node> self) {
  m_Parent = &parent;
  // Room for a few from the first, as most nodes that have any have a few.
  if (parent.m_Children.capacity() == 0) parent.m_Children.reserve(4);
  parent.m_Children.push_back(std::move(self));
  parent.ShapeChanged();
  InvalidateWorld();
}

// What UpdateActivity tells too, for a node whose activity stays.
void Node::TellArrival() {
  m_Parent->ChildChanged(*this);
  // A walk that kept what it found of the tree must not mistake a node made since for one that lay at its address.
  g_ChangedNodes.Note(this);
}

std::shared_ptr<Node> Node::Detach() {
  LeaveFreshList();
  auto& siblings = m_Parent->m_Children;
  const auto place = siblings.begin() + SiblingIndex();
  std::shared_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  m_Parent->ShapeChanged();
  std::exchange(m_Parent, nullptr)->ChildChanged(*this);
  return self;
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorld) {
  Node& target = parent ? *parent : SceneRoot();
  if (&target == m_Parent || m_Dying) return;
  if (target.IsChildOf(this)) throw std::logic_error(fmt::format("{} cannot be moved below itself", Path()));

  const Vector3 position = Position();
  const float rotation = Rotation();
  const Vector2 scale = WorldScale(), size = Size();
  Attach(target, Detach());
  TellArrival();
  if (keepWorld) {
    const Vector2 outer = target.WorldScale();
    if (outer.x != 0 && outer.y != 0) SetLocalScale(Vector3(scale / outer, m_Scale.z));
    SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
  }
  UpdateActivity();
}

Ref<Node> Node::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return m_Children[index];
}

std::vector<Ref<Node>> Node::Children() const { return {m_Children.begin(), m_Children.end()}; }

int Node::SiblingIndex() const {
  const auto& siblings = m_Parent->m_Children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = m_Parent->m_Children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount() - 1);
  if (from == to) return;
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  m_Parent->TreeChanged();
}

void Node::SetAsLastSibling() { SetSiblingIndex(m_Parent->ChildCount() - 1); }

bool Node::IsChildOf(const Ref<Node>& ancestor) const {
  for (const Node* node = this; node; node = node->m_Parent) {
    if (node == ancestor.Get()) return true;
  }
  return false;
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : m_Children) {
    if (child->m_Name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
  for (const auto& child : m_Children) {
    if (child->m_Name == name) return child;
    if (Ref<Node> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Ref<Component> Node::AddComponent(const ClassInfo& type) {
  const std::shared_ptr<Component> component = type.CreateComponent();
  if (!component) throw std::logic_error(fmt::format("{} is not a component that can be created", type.name));
  component->m_Node = this;
  if (m_Components.capacity() == 0) m_Components.reserve(4);
  m_Components.push_back(component);
  ShapeChanged();
  TreeChanged();
  component->FollowActivity();
  return component;
}

bool Node::SendMessage(std::string_view method, const std::string& argument) {
  bool received = false;
  for (const auto& component : std::vector(m_Components)) {
    if (!component->IsDestroyed()) received |= CallMethod(*component, method, argument);
  }
  return received;
}

void* Node::FindFirst(Cast cast, Reach reach) const {
  for (const auto& component : m_Components) {
    if (void* found = cast(component.get())) return found;
  }
  if (reach == Reach::Self) return nullptr;
  if (reach == Reach::Parents) return m_Parent ? m_Parent->FindFirst(cast, reach) : nullptr;
  for (const auto& child : m_Children) {
    if (reach == Reach::ActiveChildren && !child->m_ActiveSelf) continue;
    if (void* found = child->FindFirst(cast, reach)) return found;
  }
  return nullptr;
}

void Node::FindAll(Cast cast, Reach reach, std::vector<void*>& found) const {
  for (const auto& component : m_Components) {
    if (void* each = cast(component.get())) found.push_back(each);
  }
  if (reach == Reach::Self) return;
  for (const auto& child : m_Children) {
    if (reach == Reach::AllChildren || child->m_ActiveSelf) child->FindAll(cast, reach, found);
  }
}

void Destroy(const Ref<Node>& node, float delay) {
  if (node) SceneLoop::DestroyLater(node, delay);
}

void DestroyImmediate(const Ref<Node>& node) {
  if (node) SceneLoop::DestroyNow(*node);
}
