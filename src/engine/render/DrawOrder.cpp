#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

REGISTER(DrawModifier)

DrawOrder::DrawOrder() : m_Groups(1) {
  for (const auto& root : Node::SceneRoot().ChildList()) Walk(*root, DrawScope(*this));
  Flatten(0);
}

void DrawOrder::Walk(Node& node, DrawScope scope) {
  if (!node.ActiveInHierarchy()) return;
  const auto forEach = [&]<class T>(std::type_identity<T>, auto visit) {
    for (const auto& component : node.ComponentList()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
    }
  };

  bool anyLast = false;
  forEach(std::type_identity<DrawModifier>(), [&](DrawModifier& modifier) {
    if (modifier.AppliesLast()) {
      anyLast = true;
    } else {
      modifier.Modify(scope);
    }
  });
  bool shows = false;
  forEach(std::type_identity<Drawable>(), [&](Drawable& drawable) {
    DrawScope(scope).Add(node, &drawable);
    shows = true;
  });
  if (!shows) scope.Add(node, nullptr);
  if (anyLast) {
    forEach(std::type_identity<DrawModifier>(), [&](DrawModifier& modifier) {
      if (modifier.AppliesLast()) modifier.Modify(scope);
    });
  }
  for (const auto& child : node.ChildList()) Walk(*child, scope);
}

void DrawOrder::Flatten(int group) {
  std::vector<Item>& items = m_Groups[group];
  std::ranges::stable_sort(items, [](const Item& a, const Item& b) { return a.key < b.key; });
  for (const Item& item : items) {
    if (item.group < 0) {
      m_Entries.push_back(item.entry);
    } else {
      Flatten(item.group);
    }
  }
}

std::vector<Ref<Drawable>> DrawOrder::HitsAt(Vector2 worldPoint) const {
  std::vector<Ref<Drawable>> hits;
  for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
    if (!entry->drawable || !entry->blocksRaycasts || !entry->clip.Contains(worldPoint)) continue;
    if (entry->drawable->IsHit(worldPoint)) hits.push_back(entry->drawable);
  }
  return hits;
}

int DrawOrder::PlaceOf(const Ref<Node>& node) const {
  int place = static_cast<int>(m_Entries.size()) - 1;
  while (place >= 0 && m_Entries[place].node != node.Get()) --place;
  return place;
}

const DrawOrder::Entry* DrawOrder::EntryOf(const Ref<Node>& node) const {
  const int place = PlaceOf(node);
  return place < 0 ? nullptr : &m_Entries[place];
}

void DrawScope::BeginCanvas(const Node& node, SortingLayer layer, int order, bool breakOut) {
  if (breakOut) BreakOut();
  BeginGroup(node, layer, order);
  m_ByHierarchy = m_InCanvas = true;
}

void DrawScope::BeginSortingGroup(const Node& node, SortingLayer layer, int order) {
  BreakOutIfLifted(layer, order);
  BeginGroup(node, layer, order);
  m_ByHierarchy = false;
}

void DrawScope::BreakOut() {
  m_Group = 0;
  m_ByHierarchy = false;
  clip = kEverywhere;
}

void DrawScope::BreakOutIfLifted(SortingLayer layer, int order) {
  if (m_Group == 0 || layer < SortingLayer::Foreground) return;
  if (std::tie(layer, order) > std::tie(m_OutermostKey.layer, m_OutermostKey.order)) BreakOut();
}

DrawOrder::Key DrawScope::KeyOf(const Node& node, SortingLayer layer, int order) const {
  return m_ByHierarchy ? DrawOrder::Key() : DrawOrder::Key{layer, order, -node.Position().z};
}

void DrawScope::BeginGroup(const Node& node, SortingLayer layer, int order) {
  auto& groups = m_Order->m_Groups;
  const DrawOrder::Key key = KeyOf(node, layer, order);
  if (m_Group == 0) m_OutermostKey = key;
  const int group = static_cast<int>(groups.size());
  groups[m_Group].push_back({key, group, {}});
  groups.emplace_back();
  m_Group = group;
}

void DrawScope::Add(Node& node, Drawable* drawable) {
  const SortingLayer layer = drawable ? drawable->sortingLayer : SortingLayer::Default;
  const int order = drawable ? drawable->sortingOrder : 0;
  // A lone drawable leaves only a group of a lower layer: within a layer, its order is meant for its own group.
  if (layer > m_OutermostKey.layer) BreakOutIfLifted(layer, order);
  m_Order->m_Groups[m_Group].push_back({KeyOf(node, layer, order), -1, {&node, drawable, clip, alpha, blocksRaycasts}});
}
