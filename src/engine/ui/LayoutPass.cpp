/*
 * Measures a tree of nodes and gives them their sizes and places. Run settles the root's own size,
 * then Descend goes down the tree, where an enabled container arranges its children before any of
 * them is entered. Measuring recurses as well: Width and Height apply a node's hints to what
 * ContentWidth and ContentHeight find in its container, source or plain children. Results stay in
 * m_Measured for the life of the pass, so what a node measures must not change during it.
 */
#include "engine/ui/LayoutPass.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace {

struct AxisHints {
  float fixed, min, max;

  // A negative max means no upper limit. Min is applied last and wins a conflict: with min 100 and
  // max 80, a length of 90 gives 100.
  float Limit(float length) const { return std::max(min, max < 0 ? length : std::min(length, max)); }
  Extent Limit(const Extent& extent) const { return {Limit(extent.least), Limit(extent.preferred)}; }
};

AxisHints HintsOn(const Node& node, Axis axis) {
  const LayoutHints& hints = node.Hints();
  return axis == kAxisX ? AxisHints{hints.width, hints.minWidth, hints.maxWidth}
                        : AxisHints{hints.height, hints.minHeight, hints.maxHeight};
}

// Whether a class plays a role, and where in its objects the role lies, is asked once per class: a layout pass asks
// it of every component of every node it visits, and most of them play none.
template <class Role>
Role* FindRole(const Node& node) {
  // Zero is a valid offset, for a role at the very start of an object, so absence needs a value of
  // its own.
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  static auto& offsets = *new std::unordered_map<const std::type_info*, std::ptrdiff_t>;
  for (const auto& component : node.ComponentList()) {
    Component* const object = component.get();
    // The key is the object's dynamic class, within which a role sits at a fixed distance, so
    // dynamic_cast runs only when a class is first met.
    const auto [known, isNew] = offsets.try_emplace(&typeid(*object), kNone);
    if (isNew) {
      if (Role* role = dynamic_cast<Role*>(object)) {
        known->second = reinterpret_cast<const char*>(role) - reinterpret_cast<const char*>(object);
      }
    }
    if (known->second != kNone) return reinterpret_cast<Role*>(reinterpret_cast<char*>(object) + known->second);
  }
  return nullptr;
}

// A node with anchors of its own is placed by them; stretching on one axis only asks to fill that axis.
bool IsInFlow(const Node& node) {
  if (node.Hints().ignore) return false;
  // Anchors from (0, 0.5) to (1, 0.5) are in the flow; anchors from (0, 0) to (1, 1), which
  // stretch both ways, are not.
  const bool wide = LayoutPass::Stretches(node, kAxisX), tall = LayoutPass::Stretches(node, kAxisY);
  return wide || tall ? wide != tall && node.AnchorMin()[wide ? kAxisY : kAxisX] == 0.5f
                      : node.AnchorMin() == Vector2(0.5f);
}

}  // namespace

bool LayoutContainer::Places(const Node& child) const { return IsInFlow(child); }

LayoutContainer* LayoutPass::ContainerOf(const Node& node) {
  auto* container = FindRole<LayoutContainer>(node);
  return container && dynamic_cast<Component*>(container)->IsEnabled() ? container : nullptr;
}

bool LayoutPass::AffectsParent(const Node& node) {
  const Node* parent = node.ParentPointer();
  if (!parent) return false;
  if (const LayoutContainer* container = ContainerOf(*parent)) return container->Places(node);
  // A parent with neither container nor source is measured from its children, so the question
  // moves up to whether that parent matters to its own.
  return IsInFlow(node) && !FindRole<LayoutSource>(*parent) && AffectsParent(*parent);
}

bool LayoutPass::IsFixed(const Node& node, Axis axis) { return HintsOn(node, axis).fixed >= 0; }

float LayoutPass::Fill(const Node& node, Axis axis, const Extent& extent, float room) {
  return IsFixed(node, axis) ? extent.preferred : std::max(extent.least, HintsOn(node, axis).Limit(room));
}

Extent LayoutPass::Width(Node& node) {
  const AxisHints hints = HintsOn(node, kAxisX);
  if (hints.fixed >= 0) return {hints.fixed, hints.fixed};
  // Measuring the content adds entries to this map while the reference is held; references to
  // unordered_map elements survive that, iterators might not.
  Measured& measured = m_Measured[&node];
  if (!measured.width) measured.width = hints.Limit(ContentWidth(node));
  return *measured.width;
}

Extent LayoutPass::Height(Node& node, float width) {
  const AxisHints hints = HintsOn(node, kAxisY);
  if (hints.fixed >= 0) return {hints.fixed, hints.fixed};
  Measured& measured = m_Measured[&node];
  if (measured.heightIsFor != width) {
    measured.height = hints.Limit(ContentHeight(node, width));
    measured.heightIsFor = width;
  }
  return measured.height;
}

// A bare node is measured as a wrapper: as large as its largest child.
Extent LayoutPass::ContentWidth(Node& node) {
  if (LayoutContainer* container = ContainerOf(node)) return container->MeasureWidth(*this);
  if (const auto* source = FindRole<LayoutSource>(node)) {
    const float width =
        IsFixed(node, kAxisY) ? source->PreferredWidthForHeight(node.Hints().height) : source->PreferredWidth();
    return {source->CanShrink() ? 0 : width, width};
  }
  float widest = 0;
  for (const auto& child : node.ChildList()) {
    if (child->ActiveSelf() && IsInFlow(*child)) widest = std::max(widest, Width(*child).preferred);
  }
  return {widest, widest};
}

Extent LayoutPass::ContentHeight(Node& node, float width) {
  if (LayoutContainer* container = ContainerOf(node)) return container->MeasureHeight(*this, width);
  if (const auto* source = FindRole<LayoutSource>(node)) return Extent().Plus(source->PreferredHeight(width));
  float tallest = 0;
  for (const auto& child : node.ChildList()) {
    if (!child->ActiveSelf() || !IsInFlow(*child)) continue;
    const float childWidth = Stretches(*child, kAxisX) ? width + child->SizeDelta().x : Width(*child).preferred;
    tallest = std::max(tallest, Height(*child, childWidth).preferred);
  }
  return {tallest, tallest};
}

void LayoutPass::Place(Node& child, Vector2 offset, Vector2 size) {
  const Rect area = child.ParentPointer()->LocalRect();
  // Local y points up, so the offset is taken off the top: in a parent from (-100, -50) to (100,
  // 50), offset (10, 20) and size (40, 30) give a bottom left of (-90, 0).
  const Vector2 bottomLeft(area.min.x + offset.x, area.max.y - offset.y - size.y);
  child.SetLaidOutSize(size);
  child.SetLocalPosition(bottomLeft + child.Pivot() * size);
}

void LayoutPass::Run(Node& root) {
  SizeByContent(root);
  Descend(root);
}

void LayoutPass::SizeByContent(Node& node) {
  const bool hugs = ContainerOf(node) || FindRole<LayoutSource>(node);
  // A stretched axis belongs to the anchors, and a bare node without a fixed size keeps the size
  // it has.
  const auto isOurs = [&](Axis axis) { return !Stretches(node, axis) && (hugs || IsFixed(node, axis)); };
  if (!isOurs(kAxisX) && !isOurs(kAxisY)) return;
  Vector2 size = node.Size();
  if (isOurs(kAxisX)) size.x = Width(node).preferred;
  if (isOurs(kAxisY)) size.y = Height(node, size.x).preferred;
  node.SetLaidOutSize(size);
}

void LayoutPass::Descend(Node& node) {
  LayoutContainer* container = ContainerOf(node);
  if (container) container->Arrange(*this);
  for (const auto& child : node.ChildList()) {
    if (!child->ActiveSelf()) continue;
    // Children that the container places got their size in Arrange; sizing them by content here
    // would undo a stretch or a shrink.
    if (!container || !container->Places(*child)) SizeByContent(*child);
    Descend(*child);
  }
}
