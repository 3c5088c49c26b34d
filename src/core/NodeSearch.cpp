/*
 * Finds, creates and visits nodes of the scene tree, and compares their rectangles in the world.
 * Searches by name go depth first, while GetChild follows a path one name at a time. _Overlaps
 * works on the centred rectangles of _WorldRect, but a random point on a node is drawn from the
 * node's own WorldRect.
 */
#include "core/NodeSearch.h"

Ref<Node> GetChildByName(const Ref<Node>& node, std::string_view name, bool recursive, bool includeInactive) {
  for (const Ref<Node>& child : node->Children()) {
    // Skipping an inactive child also skips everything below it, active or not.
    if (!includeInactive && !child->ActiveSelf()) continue;
    if (child->Name() == name) return child;
    if (!recursive) continue;
    if (Ref<Node> found = GetChildByName(child, name, true, includeInactive)) return found;
  }
  return nullptr;
}

Ref<Node> FindNode_DFS(const Ref<Node>& node, std::string_view name) {
  return node->Name() == name ? node : node->FindDescendant(name);
}

bool GetChild(const Ref<Node>& root, const std::string& path, bool createNew, Ref<Node>& result) {
  Ref<Node> node = result = root;
  for (const std::string& name : SplitText(path, '/')) {
    const Ref<Node> child = node->Find(name);
    if (!child && !createNew) return false;
    // Each new node becomes the parent for the next name: for "A/B/C" with only A there, B is made
    // under A and then C under B.
    node = child ? child : Node::Create(name, node);
  }
  result = node;
  return true;
}

void ToggleVisible(const std::vector<Ref<Node>>& nodes, bool visible) {
  for (const Ref<Node>& node : nodes) {
    if (node) {
      node->SetActive(visible);
    } else {
      LogError("ToggleChildVisibleFail Null");
    }
  }
}

void _ForeachChild(const Ref<Node>& node, const std::function<void(const Ref<Node>&)>& action) {
  for (const Ref<Node>& child : node->Children()) action(child);
}

void _ForeachAllSub(const Ref<Node>& node, const std::function<bool(const Ref<Node>&)>& visitor) {
  if (!node) return LogError("ForeachAllSub-NoParent");
  if (!visitor) return LogError("ForeachAllSub-NoSetter");
  if (node->ChildCount() == 0) return LogError("ForeachAllSub-NoChild");
  // The stack holds nodes whose children are still to be visited, and the last one pushed is
  // opened first.
  for (std::vector stack{node}; !stack.empty();) {
    const std::vector<Ref<Node>> children = stack.back()->Children();
    stack.pop_back();
    for (const Ref<Node>& child : children) {
      // The child that answered true is not pushed, so nothing below it is visited either;
      // siblings pushed before it are still opened.
      if (visitor(child)) break;
      stack.push_back(child);
    }
  }
}

// A node without a parent gives the empty text.
std::string _GetFullPath(const Ref<Node>& node) { return node->Parent() ? node->Parent()->Path() : ""; }

std::string GetFullPath(const Ref<Node>& node, bool appendSlashAtLast) {
  return node->Path() + (appendSlashAtLast ? "/" : "");
}

Rect _WorldRect(const Ref<Node>& node) {
  const Vector2 center(node->Position()), half = node->Size() * node->WorldScale() * 0.5f;
  return {center - half, center + half};
}

bool _Overlaps(const Ref<Node>& a, const Ref<Node>& b, bool allowInverse) {
  const auto rectOf = [allowInverse](const Ref<Node>& node) {
    const Rect rect = _WorldRect(node);
    // A negative scale swaps the corners: size 4 at scale -1 around 10 gives min 12 and max 8,
    // which sorting turns into 8 to 12.
    return allowInverse ? Rect{glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)} : rect;
  };
  return rectOf(a).Overlaps(rectOf(b));
}

bool Contains(const Rect& rect, const Rect& other, float shrinkOther) {
  const auto inside = [&](Vector2 corner) {
    // The two comparisons keep the right and top edges out, whatever Rect::Contains makes of them.
    return rect.Contains(corner) && corner.x < rect.max.x && corner.y < rect.max.y;
  };
  // Two opposite corners settle it for upright rectangles. The shrinking lets a rectangle fit into
  // its equal: 0 to 10 is tested as 0.01 and 9.99.
  return inside(other.min + shrinkOther) && inside(other.max - shrinkOther);
}

Vector3 _GetRandomWorldPoint(const Rect& worldBounds) {
  return {Random::Range(worldBounds.min.x, worldBounds.max.x), Random::Range(worldBounds.min.y, worldBounds.max.y), 0};
}

Vector3 _GetRandomWorldPoint(const Ref<Node>& node) { return _GetRandomWorldPoint(node->WorldRect()); }
