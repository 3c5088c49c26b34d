/*
 * Loads a scene from a template, finds nodes in the tree, and passes pause and quit on to running
 * components. Load hooks collect in two lists as SceneLoadHook objects are constructed, and Load
 * runs one list before instantiating and the other after it succeeds.
 */
#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include "engine/base/Host.h"
#include "engine/base/Logging.h"
#include "engine/templates/Template.h"

namespace {

bool g_Paused = false;

// A static inside the function exists by its first use, so hooks can register during static
// initialization, whatever the order of the source files.
std::vector<void (*)()>& LoadHooks(SceneLoadHook::When when) {
  static std::array<std::vector<void (*)()>, 2> hooks;
  return hooks[when];
}

// Depth first: a match that is inactive doesn't end the search, which goes on through the active
// children.
Ref<Node> FindBelow(const Node& node, std::string_view path) {
  if (Ref<Node> found = node.Find(path); found && found->ActiveInHierarchy()) return found;
  for (const auto& child : node.ChildList()) {
    if (!child->ActiveSelf()) continue;
    if (Ref<Node> found = FindBelow(*child, path)) return found;
  }
  return nullptr;
}

void ForEachRunning(const char* hookName, const std::function<void(Component&)>& hook) {
  for (const Ref<Component>& component : Node::SceneRoot().GetComponentsInChildren<Component>()) {
    // Checked just before each call, since an earlier hook may have stopped this component.
    if (component && component->IsActiveAndEnabled()) Guarded(hookName, [&] { hook(*component); });
  }
}

}  // namespace

SceneLoadHook::SceneLoadHook(When when, void (*hook)()) { LoadHooks(when).push_back(hook); }

Ref<Node> Scene::Load(std::string_view templateName) {
  for (const auto hook : LoadHooks(SceneLoadHook::Before)) Guarded("load hook", hook);
  const auto source = Content::FindAsset<Template>(templateName);
  const Ref<Node> root = source ? source.Instantiate() : nullptr;
  if (!root) {
    Host::Fail(fmt::format("The scene \"{}\" is missing from the content folder or is broken.", templateName));
    return nullptr;
  }
  for (const auto hook : LoadHooks(SceneLoadHook::After)) Guarded("load hook", hook);
  return root;
}

Ref<Node> Scene::Find(std::string_view path) { return FindBelow(Node::SceneRoot(), path); }

void Scene::Pause(bool paused) {
  if (std::exchange(g_Paused, paused) == paused) return;
  ForEachRunning("OnAppPause", [paused](Component& component) { component.OnAppPause(paused); });
}

bool Scene::IsPaused() { return g_Paused; }

void Scene::Quit() {
  ForEachRunning("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
  Host::Shutdown();
}
