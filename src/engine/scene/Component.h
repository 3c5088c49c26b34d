#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Node.h"

// `COMPONENT(Pop_Gift, PopBase, m_Txt_Amount, m_UIBtn_Claim)` goes first in every component class, and
// `REGISTER(Pop_Gift)` in its .cpp file. The fields listed are those that templates set and that clones copy; a Ref
// among them must be bound unless it is an OptionalRef. A class template in between uses DERIVED_FIELDS instead.
#define COMPONENT(Name, BaseClass, ...) REFLECTED(Name, BaseClass, __VA_ARGS__)

// Behaviour attached to a Node. The engine calls the hooks and catches what they throw.
class Component : public Object {
  COMPONENT(Component, Object)

 public:
  // Once, when the node is first active; every field of its template is bound by then.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first tick.
  virtual void OnFirstFrame() {}
  virtual void FixedFrameTick() {}
  virtual void FrameTick() {}
  virtual void LateFrameTick() {}
  virtual void OnAfterRender() {}
  virtual void OnDisabled() {}
  // Only after OnCreated. Everything that is destroyed together can still be reached here.
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}
  // Asked once per template, with every field bound and before any hook: what is wrong with the settings, such as a
  // method or a node path that does not exist. Empty when nothing is.
  virtual std::string FindTemplateMistake() const { return {}; }

  const Ref<Node>& node() const { return m_Node; }

  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // True between OnEnabled and OnDisabled.
  bool IsActiveAndEnabled() const { return m_Running; }

  // Shorthands for the node's operations.
  void SetActive(bool active) { m_Node->SetActive(active); }
  bool ActiveSelf() const { return m_Node->ActiveSelf(); }
  template <class T>
  Ref<T> GetComponent() const {
    return m_Node->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return m_Node->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return m_Node->GetComponentInParent<T>();
  }

  // Runs the routine at once up to its first wait. It stops when the node is deactivated or this is destroyed; on an
  // inactive node it does not start. A named routine replaces a running one of that name.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(const std::string& name, Routine routine);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

 protected:
  // A component whose frame tick has nothing to do may leave the list until it has: it then costs nothing, and
  // comes back to its place in the order of ticks. Waking one that is not asleep does nothing.
  void SleepFrameTicks();
  void WakeFrameTicks();

 private:
  friend class Node;
  friend class Scene;
  friend class SceneLoop;

  struct NamedRoutine {
    std::string name;
    RoutineHandle handle;
  };

  // Runs the hooks that a change of activity calls for.
  void FollowActivity();
  bool ShouldRun() const;
  void CallHook(void (Component::*hook)(), const char* hookName);

  Ref<Node> m_Node;
  std::vector<NamedRoutine> m_Routines;
  // Its place in the order of each list it joined, kept while it sleeps; 0 where it is in none.
  std::array<uint64_t, 4> m_TickOrders{};
  // In the list, rather than asleep or out of it.
  std::array<bool, 4> m_Ticking{};
  bool m_Enabled = true, m_Created = false, m_Running = false, m_HadFirstFrame = false, m_Dying = false;
};

// Removes the component, not its node, at the end of the frame. An empty or dead Ref is ignored.
void DestroyComponent(const Ref<Component>& component);
void DestroyComponentImmediate(const Ref<Component>& component);

// A copy of the component's whole node, as Instantiate(node, parent) makes it.
template <class T>
  requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Node>& parent = nullptr) {
  return Instantiate(original->node(), parent)->template GetComponent<T>();
}
