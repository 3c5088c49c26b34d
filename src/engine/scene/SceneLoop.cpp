#include "engine/scene/SceneLoop.h"

#include <algorithm>

#include "engine/base/Frame.h"
#include "engine/base/Time.h"

namespace {

struct Doomed {
  Ref<Object> target;
  double time;
};

struct LoopState {
  // A component that leaves a list leaves a null behind, closed up after the next pass.
  std::array<std::vector<Component*>, 4> ticking;
  std::vector<Ref<Component>> awaitingFirstFrame;
  std::vector<Doomed> doomed;
  // Destroyed this frame. Their memory lasts until no code of theirs can be on the stack.
  std::vector<std::shared_ptr<Object>> graveyard;
};

LoopState& TheLoopState() {
  static auto* state = new LoopState;
  return *state;
}

void CollectComponents(const Node& node, std::vector<std::shared_ptr<Component>>& components) {
  components.insert(components.end(), node.ComponentList().begin(), node.ComponentList().end());
  for (const auto& child : node.ChildList()) CollectComponents(*child, components);
}

const FrameStep kFirstFrames(FramePhase::FirstFrame, &SceneLoop::RunFirstFrames);
const FrameStep kFixedTicks(FramePhase::FixedTick, [] {
  SceneLoop::Tick(SceneLoop::kFixedTick, &Component::FixedFrameTick, "FixedFrameTick");
});
const FrameStep kTicks(FramePhase::Tick, [] { SceneLoop::Tick(SceneLoop::kTick, &Component::FrameTick, "FrameTick"); });
const FrameStep kLateTicks(FramePhase::LateTick, [] {
  SceneLoop::RunFirstFrames();  // What was made during this frame is set up before it is first drawn.
  SceneLoop::Tick(SceneLoop::kLateTick, &Component::LateFrameTick, "LateFrameTick");
});
const FrameStep kAfterRenders(FramePhase::AfterRender, [] {
  SceneLoop::Tick(SceneLoop::kAfterRender, &Component::OnAfterRender, "OnAfterRender");
});
const FrameStep kDestroy(FramePhase::Destroy, &SceneLoop::DestroyDue);

}  // namespace

void SceneLoop::Join(Component& component) {
  if (!component.m_HadFirstFrame) return TheLoopState().awaitingFirstFrame.push_back(&component);
  const ClassInfo& type = component.Class();
  const std::array wanted{type.hasFixedTick, type.hasTick, type.hasLateTick, type.hasAfterRender};
  for (size_t list = 0; list < wanted.size(); ++list) {
    if (!wanted[list]) continue;
    component.m_TickSlots[list] = static_cast<int>(TheLoopState().ticking[list].size());
    TheLoopState().ticking[list].push_back(&component);
  }
}

void SceneLoop::Leave(Component& component) {
  for (size_t list = 0; list < component.m_TickSlots.size(); ++list) {
    const int slot = std::exchange(component.m_TickSlots[list], -1);
    if (slot >= 0) TheLoopState().ticking[list][slot] = nullptr;
  }
}

void SceneLoop::RunFirstFrames() {
  auto& waiting = TheLoopState().awaitingFirstFrame;
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* component = waiting[i].Get();
    if (!component || !component->m_Running || component->m_HadFirstFrame) continue;
    component->m_HadFirstFrame = true;
    Join(*component);
    component->CallHook(&Component::OnFirstFrame, "OnFirstFrame");
  }
  waiting.clear();
}

void SceneLoop::Tick(TickList list, void (Component::*hook)(), const char* hookName) {
  auto& components = TheLoopState().ticking[list];
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (components[i]) components[i]->CallHook(hook, hookName);
  }
  if (std::erase(components, nullptr) == 0) return;
  for (size_t i = 0; i < components.size(); ++i) components[i]->m_TickSlots[list] = static_cast<int>(i);
}

void SceneLoop::DestroyLater(Ref<Object> target, float delay) {
  TheLoopState().doomed.push_back({std::move(target), Time::Now() + delay});
}

void SceneLoop::DestroyNow(Node& node) {
  if (node.m_Dying) return;
  node.m_Dying = true;
  node.UpdateActivity();

  std::vector<std::shared_ptr<Component>> components;
  CollectComponents(node, components);
  for (const auto& component : components) {
    if (std::exchange(component->m_Dying, true)) continue;
    if (component->m_Created) component->CallHook(&Component::OnDestroyed, "OnDestroyed");
  }

  if (node.IsDestroyed()) return;  // A hook destroyed an ancestor.
  TheLoopState().graveyard.push_back(node.Detach());
  Bury(node);
}

// Each node goes to the graveyard on its own, so one that a callback keeps points at no freed relative.
void SceneLoop::Bury(Node& node) {
  node.MarkDestroyed();
  // Its parent, if any, is being buried too, or it has been detached from it.
  node.m_Parent = node.m_FreshChildren = node.m_NextFresh = nullptr;
  node.m_InFreshList = false;
  for (auto& component : std::exchange(node.m_Components, {})) {
    component->MarkDestroyed();
    TheLoopState().graveyard.push_back(std::move(component));
  }
  for (auto& child : std::exchange(node.m_Children, {})) {
    Bury(*child);
    TheLoopState().graveyard.push_back(std::move(child));
  }
}

void SceneLoop::DestroyNow(Component& component) {
  if (std::exchange(component.m_Dying, true)) return;
  TheLoopState().graveyard.push_back(component.Pin());
  component.StopAllRoutines();
  component.FollowActivity();
  if (component.m_Created) component.CallHook(&Component::OnDestroyed, "OnDestroyed");
  component.MarkDestroyed();
  if (Node* node = component.m_Node.Get()) {
    std::erase_if(node->m_Components, [&](const auto& each) { return each.get() == &component; });
    node->TreeChanged();
  }
}

void SceneLoop::DestroyDue() {
  auto& doomed = TheLoopState().doomed;
  for (size_t i = 0; i < doomed.size(); ++i) {  // Hooks may add to the list.
    if (doomed[i].time > Time::Now()) continue;
    Object* target = doomed[i].target.Get();
    if (auto* node = dynamic_cast<Node*>(target)) DestroyNow(*node);
    if (auto* component = dynamic_cast<Component*>(target)) DestroyNow(*component);
  }
  std::erase_if(doomed, [](const Doomed& each) { return !each.target; });
  while (!TheLoopState().graveyard.empty()) std::exchange(TheLoopState().graveyard, {});
}
