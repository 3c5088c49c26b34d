#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// Runs a function around the loading of the first scene: `const SceneLoadHook kHook(SceneLoadHook::Before, &Fn);`.
struct SceneLoadHook {
  enum When { Before, After };
  SceneLoadHook(When when, void (*hook)());
};

// The whole tree of nodes. There is one, and it lasts as long as the process.
class Scene {
 public:
  // Instantiates the named template with the load hooks around it. Fails the Host when that cannot be done.
  static Ref<Node> Load(std::string_view templateName);

  // The first active node of that name, or whose path ends so; the first active component of that class.
  static Ref<Node> Find(std::string_view path);
  template <class T>
  static Ref<T> FindComponent() {
    return Node::SceneRoot().GetComponentInChildren<T>();
  }

  // The app was left or came back.
  static void Pause(bool paused);
  static bool IsPaused();
  // Tells every component that the app ends, then shuts the Host down. Nothing is destroyed.
  static void Quit();
};
