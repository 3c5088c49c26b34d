/*
 * Copies a node tree in two passes. The first makes each node and component and records which copy
 * stands for which original; the second copies component fields, once the map is complete, so a
 * field may point to something copied later. The root stays dormant until both are done.
 */
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent) {
  std::unordered_map<Object*, Object*> copies;
  std::vector<std::pair<Component*, Component*>> components;

  const auto copyTree = [&](auto& recurse, Node& from, Node& to) -> void {
    copies[&from] = &to;
    to.m_ActiveSelf = from.m_ActiveSelf;
    to.m_AnchoredPosition = from.m_AnchoredPosition;
    to.m_SizeDelta = from.m_SizeDelta;
    to.m_AnchorMin = from.m_AnchorMin;
    to.m_AnchorMax = from.m_AnchorMax;
    to.m_Pivot = from.m_Pivot;
    to.m_Scale = from.m_Scale;
    to.m_Depth = from.m_Depth;
    to.m_Rotation = from.m_Rotation;
    to.m_Hints = from.m_Hints;
    // The fields above are written directly, past the setters that would mark the world transform
    // stale.
    to.InvalidateWorld();
    for (const auto& component : from.m_Components) {
      Component* copy = to.AddComponent(component->Class()).Get();
      copy->SetEnabled(component->IsEnabled());
      copies[component.get()] = copy;
      components.emplace_back(component.get(), copy);
    }
    for (const auto& child : from.m_Children) {
      // The copy itself is passed over when it is being made inside the original.
      if (!child->m_Dormant) recurse(recurse, *child, *Node::Create(child->m_Name, &to));
    }
  };

  const Ref<Node> root = Node::CreateDormant(original->Name(), parent);
  copyTree(copyTree, *original, *root);

  // Pointers into the copied tree move to the copies; others, null included, stay as they are.
  const std::function<Object*(Object*)> remap = [&](Object* target) {
    const auto copy = copies.find(target);
    return copy == copies.end() ? target : copy->second;
  };
  for (const auto& [from, to] : components) to->Class().FieldsOf(*to).CopyFrom(from->Class().FieldsOf(*from), remap);
  root->Wake();
  return root;
}
