#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/base/Frame.h"
#include "engine/base/Logging.h"
#include "engine/ui/LayoutPass.h"

namespace {

struct LayoutState {
  std::vector<Ref<Node>> dirty;
  // What a pass takes from `dirty`, and the roots it lays out: both keep their memory from frame to frame.
  std::vector<Ref<Node>> taken;
  std::vector<Node*> roots;
  bool running = false;
};

LayoutState& TheLayoutState() {
  static auto* state = new LayoutState;
  return *state;
}

// A hidden node is marked again when it is shown.
void Mark(Node& node) {
  LayoutState& state = TheLayoutState();
  if (state.running || !node.ActiveInHierarchy()) return;
  if (state.dirty.empty() || state.dirty.back() != &node) state.dirty.emplace_back(&node);
}

// Whether a node takes room in its parent can change with its hints and anchors, so the parent is asked too.
void OnNodeChanged(Node& node) {
  if (TheLayoutState().running || !node.ActiveInHierarchy()) return;
  Mark(node);
  Node* parent = node.ParentPointer();
  if (parent && node.Hints().ignore && LayoutPass::ContainerOf(*parent)) Mark(*parent);
}

// Under a parent without a container, a node affects the parent only if the parent affects its own, so that answer
// is already known on the way up: each step asks one parent, not the whole way to the top again.
Node& RootOf(Node& node) {
  Node* root = &node;
  for (bool known = false; known || LayoutPass::AffectsParent(*root);) {
    root = root->ParentPointer();
    known = !LayoutPass::ContainerOf(*root);
  }
  return *root;
}

// `sorted` is in the order of the pointers.
bool HasAncestorIn(const Node& node, const std::vector<Node*>& sorted) {
  for (Node* above = node.ParentPointer(); above; above = above->ParentPointer()) {
    if (std::ranges::binary_search(sorted, above)) return true;
  }
  return false;
}

void LayOut(Node& root) {
  TheLayoutState().running = true;
  Guarded("layout", [&] { LayoutPass().Run(root); });
  TheLayoutState().running = false;
}

void LayOutDirty() {
  LayoutState& state = TheLayoutState();
  if (state.dirty.empty()) return;
  std::swap(state.taken, state.dirty);
  std::vector<Node*>& roots = state.roots;
  roots.clear();
  for (const Ref<Node>& node : state.taken) {
    if (node && node->ActiveInHierarchy()) roots.push_back(&RootOf(*node));
  }
  state.taken.clear();
  std::ranges::sort(roots);
  roots.erase(std::ranges::unique(roots).begin(), roots.end());
  // Nothing is marked while a layout runs, and no layout starts another, so the list stays as it is meanwhile.
  for (Node* root : roots) {
    if (!HasAncestorIn(*root, roots)) LayOut(*root);
  }
}

const FrameStep kLayout(FramePhase::Layout, &LayOutDirty);
[[maybe_unused]] const bool kListening = (Node::SetLayoutListener(&OnNodeChanged), true);

}  // namespace

void MarkLayoutDirty(const Ref<Node>& node) {
  if (node) Mark(*node);
}

void RebuildLayout(const Ref<Node>& node) {
  if (!node || TheLayoutState().running) return;
  Mark(*node);
  LayOutDirty();
  if (node->ActiveInHierarchy()) return;
  // Nothing hidden is reached from above, so each hidden branch on the way down is laid out by itself.
  std::vector<Node*> branches;
  for (Node* each = node.Get(); each && !each->ActiveInHierarchy(); each = each->ParentPointer()) {
    if (!each->ActiveSelf()) branches.insert(branches.begin(), each);
  }
  if (branches.empty()) branches.push_back(&RootOf(*node));
  for (Node* branch : branches) LayOut(*branch);
}
