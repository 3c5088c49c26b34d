#pragma once

#include "core/EngineExtensions.h"

// Walks and searches of the node tree, and world rectangles, beyond what Node itself offers.

// These visit the root first, then what lies below it. The first result that differs from `fail` ends the visit.
template <class Visit, class Result = std::invoke_result_t<Visit, Ref<Node>>>
Result BFSVisit(const Ref<Node>& root, Visit visit, const std::type_identity_t<Result>& fail = {}) {
  for (std::deque queue{root}; !queue.empty(); queue.pop_front()) {
    if (Result result = visit(queue.front()); result != fail) return result;
    for (const Ref<Node>& child : queue.front()->Children()) queue.push_back(child);
  }
  return fail;
}

template <class Visit, class Result = std::invoke_result_t<Visit, Ref<Node>>>
Result DFSVisit(const Ref<Node>& root, Visit visit, const std::type_identity_t<Result>& fail = {}) {
  if (Result result = visit(root); result != fail) return result;
  for (const Ref<Node>& child : root->Children()) {
    if (Result result = DFSVisit<Visit, Result>(child, visit, fail); result != fail) return result;
  }
  return fail;
}

// Depth first. GetChildByName never matches the node itself; FindNode_DFS does.
Ref<Node> GetChildByName(const Ref<Node>& node, std::string_view name, bool recursive = true,
                         bool includeInactive = true);
Ref<Node> FindNode_DFS(const Ref<Node>& node, std::string_view name);
// Follows a path "A/B", making what is missing when asked to. On failure `result` is the root.
bool GetChild(const Ref<Node>& root, const std::string& path, bool createNew, Ref<Node>& result);

// The T of a child that was looked for as `name`. A missing child or component is an error line.
template <class T>
Ref<T> ComponentOfChild(const Ref<Node>& child, std::string_view name, bool reportError = true) {
  const Ref<T> component = child ? child->GetComponent<T>() : nullptr;
  if (!component && reportError) LogError(fmt::format("No {} at \"{}\"", ReadableTypeName(typeid(T)), name));
  return component;
}

template <class T>
Ref<T> FindComponent(const Ref<Node>& node, std::string_view path, bool reportError = true) {
  return ComponentOfChild<T>(node->Find(path), path, reportError);
}

template <class T>
Ref<T> FindComponent_BFS(const Ref<Node>& node, std::string_view childName) {
  return ComponentOfChild<T>(FindChild_ByName(node, childName), childName);
}

template <class T>
Ref<T> FindComponent_DFS(const Ref<Node>& node, std::string_view childName) {
  return ComponentOfChild<T>(FindNode_DFS(node, childName), childName);
}

// The children's subtrees come before the node itself.
template <class T>
std::vector<Ref<T>> FindComponentsInChildren(const Ref<Node>& node, bool recursive = true,
                                             bool includeInactive = true) {
  std::vector<Ref<T>> found;
  for (const Ref<Node>& child : node->Children()) {
    if (!includeInactive && !child->ActiveSelf()) continue;
    std::ranges::copy(recursive ? FindComponentsInChildren<T>(child, true, includeInactive) : child->GetComponents<T>(),
                      std::back_inserter(found));
  }
  std::ranges::copy(node->GetComponents<T>(), std::back_inserter(found));
  return found;
}

// The nearest one, on the node or above it.
template <class T>
Ref<T> GetComponentsInParent(const Ref<Node>& node) {
  return node->GetComponentInParent<T>();
}

// An absent entry is an error line.
void ToggleVisible(const std::vector<Ref<Node>>& nodes, bool visible);
void _ForeachChild(const Ref<Node>& node, const std::function<void(const Ref<Node>&)>& action);
// Visits everything below the node; an answer of true skips that child's remaining siblings.
void _ForeachAllSub(const Ref<Node>& node, const std::function<bool(const Ref<Node>&)>& visitor);

// "Root/Parent", and "Root/Parent/Node".
std::string _GetFullPath(const Ref<Node>& node);
std::string GetFullPath(const Ref<Node>& node, bool appendSlashAtLast = false);

// The node's size in the world, centred on its position whatever its pivot.
Rect _WorldRect(const Ref<Node>& node);
// With `allowInverse`, a mirrored node counts by the area it covers.
bool _Overlaps(const Ref<Node>& a, const Ref<Node>& b, bool allowInverse = false);
// Whether `other`, shrunk on every side, lies in `rect` short of its right and top edges.
bool Contains(const Rect& rect, const Rect& other, float shrinkOther = 0.01f);
Vector3 _GetRandomWorldPoint(const Rect& worldBounds);
Vector3 _GetRandomWorldPoint(const Ref<Node>& node);
