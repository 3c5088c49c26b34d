#pragma once

#include "core/AssetBundleMgr.h"

struct GoodsItem;
struct IGoods;

// Hides the node now, so that it leaves the layout, and destroys it. An empty Ref is ignored.
void Discard(const Ref<Node>& node);

// An instance of a bundle's template; empty when that is missing.
Ref<Node> InstantiateFrom(const BundleName& bundle, const std::string& name, const Ref<Node>& parent);

// The same, giving the T of its root. An instance without one is dropped.
template <class T>
Ref<T> InstantiateWith(const BundleName& bundle, const std::string& name, const Ref<Node>& parent) {
  const Ref<Node> root = InstantiateFrom(bundle, name, parent);
  const Ref<T> component = root ? root->GetComponent<T>() : nullptr;
  if (!component) Discard(root);
  return component;
}

// For short lists: shows the first `count` of `copies`, making more from the hidden `pattern` beside it as needed.
template <class T>
void ShowCopies(const Ref<T>& pattern, std::vector<Ref<T>>& copies, size_t count) {
  while (copies.size() < count) copies.push_back(Instantiate(pattern, pattern->node()->Parent()));
  for (size_t i = 0; i < copies.size(); ++i) copies[i]->SetActive(i < count);
}

// Puts on its anchor that corner of a tip which makes it reach from `target` towards the middle of the screen.
void OpenTowardsScreenMiddle(const Ref<Node>& tip, const Ref<Node>& target);

// A formula stays a formula.
GoodsItem CopyOfGoods(const IGoods& goods);
// False for a count that is empty or "0".
bool HasCount(const IGoods& goods);
