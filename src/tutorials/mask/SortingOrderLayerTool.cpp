/*
 * Changes the sorting order of a node through a Canvas or a SortingGroup on it, and undoes that
 * later. Each lifted node has an entry in activeOrderedTargetsInfo, which keeps the values from
 * before the first lift. ForceSetOrder fills the entry, ResetOrder takes it out and writes the
 * values back, and entries whose node is gone are dropped on each reset. GetSelfSortingOrderRange
 * stands apart and only reads orders.
 */
#include "tutorials/mask/SortingOrderLayerTool.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace {

// A node's canvas or sorting group, borrowed or added for a lift.
template <class Sorter>
class BorrowedSorter {
 public:
  void Set(const Ref<Node>& node, int order, SortingLayer layer) {
    if (!m_Sorter) Borrow(node);
    Apply(order, layer, true);
  }

  void Reset() {
    if (!m_Sorter) return;
    if (m_IsNew) return DestroyComponentImmediate(m_Sorter);
    Apply(m_Order, m_Layer, m_Overrides);
  }

 private:
  static constexpr bool kIsCanvas = std::is_same_v<Sorter, Canvas>;

  void Borrow(const Ref<Node>& node) {
    // Asked before GetOrAddComponent, after which a sorter is there either way. Reset removes a
    // sorter that was added here and restores one that was there before.
    m_IsNew = !node->GetComponent<Sorter>();
    m_Sorter = node->GetOrAddComponent<Sorter>();
    m_Order = m_Sorter->sortingOrder;
    m_Layer = m_Sorter->sortingLayer;
    if constexpr (kIsCanvas) m_Overrides = m_Sorter->overrideSorting;
  }

  void Apply(int order, SortingLayer layer, [[maybe_unused]] bool overrides) {
    m_Sorter->sortingOrder = order;
    m_Sorter->sortingLayer = layer;
    if constexpr (kIsCanvas) m_Sorter->overrideSorting = overrides;
  }

  Ref<Sorter> m_Sorter;
  int m_Order = 0;
  SortingLayer m_Layer{};
  bool m_IsNew = false, m_Overrides = false;
};

struct SetOrderInfo {
  Ref<Node> gameObject;
  BorrowedSorter<Canvas> canvas;
  BorrowedSorter<SortingGroup> sortingGroup;
};

// By the node's hash code.
std::map<int, SetOrderInfo> activeOrderedTargetsInfo;

}  // namespace

void SortingOrderLayerTool::ForceSetOrder(const Ref<Node>& go, int order, SortingLayer layer) {
  if (!go || !go->GetComponentInChildren<Drawable>(true)) return;
  SetOrderInfo& info = activeOrderedTargetsInfo[go->GetHashCode()];
  info.gameObject = go;
  if (go->GetComponentInParent<Canvas>()) {
    info.canvas.Set(go, order, layer);
  } else {
    info.sortingGroup.Set(go, order, layer);
  }
}

void SortingOrderLayerTool::ResetOrder(const Ref<Node>& go) {
  // Taking the entry out makes the next lift note fresh values. Both sorters are reset because a
  // node moved under a canvas between two lifts has used both; an unused one does nothing.
  if (auto lifted = activeOrderedTargetsInfo.extract(go ? go->GetHashCode() : -1)) {
    lifted.mapped().canvas.Reset();
    lifted.mapped().sortingGroup.Reset();
  }
  RemoveIfHasDestroyedObject();
}

void SortingOrderLayerTool::RemoveIfHasDestroyedObject() {
  std::erase_if(activeOrderedTargetsInfo, [](const auto& entry) { return !entry.second.gameObject; });
}

bool SortingOrderLayerTool::GetSelfSortingOrderRange(const Ref<Node>& parent, int& min, int& max) {
  min = max = 0;
  if (!parent) return false;
  min = std::numeric_limits<int>::max();
  max = std::numeric_limits<int>::min() + 1;
  const auto note = [&](int order) {
    min = std::min(min, order);
    max = std::max(max, order);
  };
  const auto noteCanvas = [&](const Ref<Canvas>& canvas) {
    // A nested canvas without overrideSorting draws in its parent's order, so its own number is
    // not counted.
    if (canvas && (canvas->IsRootCanvas() || canvas->overrideSorting)) note(canvas->sortingOrder);
  };
  for (const auto& sprite : parent->GetComponentsInChildren<SpriteRenderer>()) {
    const auto group = sprite->GetComponentInParent<SortingGroup>();
    note(group ? group->sortingOrder : sprite->sortingOrder);
  }
  std::ranges::for_each(parent->GetComponentsInChildren<Canvas>(), noteCanvas);
  for (Ref<Node> above = parent->Parent(); above; above = above->Parent()) noteCanvas(above->GetComponent<Canvas>());
  // If nothing was noted, min is still the largest int and max is raised to it, so both come back
  // equal.
  max = std::max(max, min);
  return true;
}
