/*
 * Finds or builds the scene node that carries a component singleton, and destroys it again.
 */
#include "core/Singleton.h"

Ref<Node> MonoSingletonCreator::FindOrBuildNode(std::optional<std::string_view> path, const std::string& className) {
  // An empty path asks for a fresh node without a search; an absent path falls back to the default
  // one below.
  if (path && path->empty()) return Node::Create("Singleton of " + className);
  Ref<Node> node;
  for (const std::string& name : SplitText(path.value_or("[MonoSingelton]/" + className), '/')) {
    const Ref<Node> found = node ? node->Find(name) : Scene::Find(name);
    node = found ? found : Node::Create(name, node);
  }
  return node;
}

void MonoSingletonCreator::DestroyNodeOf(const Ref<Component>& component) {
  if (!component) return;
  Ref<Node> node = component->node();
  if (!IsUnitTestMode) return Destroy(node);
  while (node->Parent()) node = node->Parent();
  DestroyImmediate(node);
}
