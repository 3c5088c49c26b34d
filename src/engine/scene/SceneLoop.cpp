#include "engine/scene/SceneLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "engine/base/Frame.h"
#include "engine/base/Logging.h"
#include "engine/base/Time.h"

namespace {

struct Doomed {
  Ref<Object> target;
  double time;
};

// A place in a tick list. The list stays in the order in which its components joined, which `order` counts, so that
// one that wakes from sleep goes back to where it was, and a component's place is found by its order.
struct Ticker {
  Component* component;
  uint64_t order;
};

struct LoopState {
  // A component that leaves a list leaves a null behind, closed up after the next pass.
  std::array<std::vector<Ticker>, 4> ticking;
  uint64_t joined = 0;
  // The pass under way, if any: the list, the place it has reached and the end it will stop at.
  int passList = -1;
  size_t passAt = 0, passEnd = 0;
  // The last order given before the pass began: those that joined during it wait for the next.
  uint64_t passJoined = 0;
  std::vector<Ref<Component>> awaitingFirstFrame;
  std::vector<Doomed> doomed;
  // Destroyed this frame. Their memory lasts until no code of theirs can be on the stack.
  std::vector<std::shared_ptr<Object>> graveyard;
  // What is being freed at the end of a frame; what that frees goes to the graveyard, emptied again. Both keep
  // their room from frame to frame.
  std::vector<std::shared_ptr<Object>> burying;
  // Lists of a dying tree's components, kept for the next: a hook may destroy another tree while one is in use.
  std::vector<std::vector<std::shared_ptr<Component>>> spareComponentLists;
};

LoopState& TheLoopState() {
  static auto* state = new LoopState;
  return *state;
}

// The place of the given order in a list, or where it would go: the list is in the order of joining.
std::vector<Ticker>::iterator PlaceOf(size_t list, uint64_t order) {
  auto& tickers = TheLoopState().ticking[list];
  return std::ranges::lower_bound(tickers, order, {}, &Ticker::order);
}

void CollectComponents(const Node& node, std::vector<std::shared_ptr<Component>>& components) {
  components.insert(components.end(), node.ComponentList().begin(), node.ComponentList().end());
  for (const auto& child : node.ChildList()) CollectComponents(*child, components);
}

const FrameStep kFirstFrames(FramePhase::FirstFrame, &SceneLoop::RunFirstFrames);
const FrameStep kFixedTicks(FramePhase::FixedTick, [] {
  SceneLoop::Tick<&Component::FixedFrameTick>(SceneLoop::kFixedTick, "FixedFrameTick");
});
const FrameStep kTicks(FramePhase::Tick, [] { SceneLoop::Tick<&Component::FrameTick>(SceneLoop::kTick, "FrameTick"); });
const FrameStep kLateTicks(FramePhase::LateTick, [] {
  SceneLoop::RunFirstFrames();  // What was made during this frame is set up before it is first drawn.
  SceneLoop::Tick<&Component::LateFrameTick>(SceneLoop::kLateTick, "LateFrameTick");
});
const FrameStep kAfterRenders(FramePhase::AfterRender, [] {
  SceneLoop::Tick<&Component::OnAfterRender>(SceneLoop::kAfterRender, "OnAfterRender");
});
const FrameStep kDestroy(FramePhase::Destroy, &SceneLoop::DestroyDue);

}  // namespace

void SceneLoop::Join(Component& component) {
  if (!component.m_HadFirstFrame) return TheLoopState().awaitingFirstFrame.push_back(&component);
  const ClassInfo& type = component.Class();
  const std::array wanted{type.hasFixedTick, type.hasTick, type.hasLateTick, type.hasAfterRender};
  for (size_t list = 0; list < wanted.size(); ++list) {
    if (!wanted[list]) continue;
    component.m_Ticking[list] = true;
    component.m_TickOrders[list] = ++TheLoopState().joined;
    TheLoopState().ticking[list].push_back({&component, component.m_TickOrders[list]});
  }
}

void SceneLoop::Leave(Component& component) {
  for (size_t list = 0; list < component.m_Ticking.size(); ++list) {
    if (std::exchange(component.m_Ticking[list], false))
      PlaceOf(list, component.m_TickOrders[list])->component = nullptr;
    component.m_TickOrders[list] = 0;
  }
}

// Asleep, it keeps its order but takes no place in the list.
void SceneLoop::Sleep(Component& component, TickList list) {
  if (!std::exchange(component.m_Ticking[list], false)) return;
  PlaceOf(list, component.m_TickOrders[list])->component = nullptr;
}

void SceneLoop::Wake(Component& component, TickList list) {
  // Asleep is in the order but not in the list.
  if (component.m_Ticking[list] || component.m_TickOrders[list] == 0) return;
  component.m_Ticking[list] = true;
  LoopState& state = TheLoopState();
  auto& tickers = state.ticking[list];
  const uint64_t order = component.m_TickOrders[list];
  const auto place = PlaceOf(list, order);
  // The place that it left is kept until the end of the pass: it takes that again, and the pass ticks it there if it
  // has not got that far.
  if (place != tickers.end() && place->order == order) {
    place->component = &component;
    return;
  }
  const size_t slot = static_cast<size_t>(place - tickers.begin());
  tickers.insert(place, {&component, order});
  // A pass under way ticks it only if it had not got that far, as if it had stayed in the list. The pass is inside
  // the tick of the one at passAt, so one that goes in at its place came before it.
  if (state.passList != list) return;
  if (slot <= state.passAt) ++state.passAt;
  if (order <= state.passJoined) ++state.passEnd;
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

template <void (Component::*Hook)()>
void SceneLoop::Tick(TickList list, const char* hookName) {
  LoopState& state = TheLoopState();
  auto& tickers = state.ticking[list];
  const auto outer = std::tuple(state.passList, state.passAt, state.passEnd, state.passJoined);
  state.passList = list;
  state.passJoined = state.joined;
  for (state.passAt = 0, state.passEnd = tickers.size(); state.passAt < state.passEnd; ++state.passAt) {
    Component* component = tickers[state.passAt].component;
    if (!component) continue;
    // Logged, and the pass goes on, as Component::CallHook does for the other hooks.
    try {
      (component->*Hook)();
    } catch (...) {
      LogCurrentException(fmt::format("{}::{}", component->Class().name, hookName));
    }
  }
  std::tie(state.passList, state.passAt, state.passEnd, state.passJoined) = outer;
  std::erase_if(tickers, [](const Ticker& each) { return !each.component; });
}

void SceneLoop::DestroyLater(Ref<Object> target, float delay) {
  TheLoopState().doomed.push_back({std::move(target), Time::Now() + delay});
}

void SceneLoop::DestroyNow(Node& node) {
  if (node.m_Dying) return;
  node.m_Dying = true;
  node.UpdateActivity();

  // The list is given back, emptied, once this call is over, so its components are let go when they were before.
  auto& spare = TheLoopState().spareComponentLists;
  std::vector<std::shared_ptr<Component>> components;
  if (!spare.empty()) {
    components = std::move(spare.back());
    spare.pop_back();
  }
  const auto giveBack = [&](std::vector<std::shared_ptr<Component>>* list) {
    list->clear();
    TheLoopState().spareComponentLists.push_back(std::move(*list));
  };
  const std::unique_ptr<std::vector<std::shared_ptr<Component>>, decltype(giveBack)> returned(&components, giveBack);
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
  node.ShapeChanged();
  if (node.m_Posed) Node::NotePosedBurial();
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
    node->ShapeChanged();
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
  LoopState& state = TheLoopState();
  while (!state.graveyard.empty()) {
    std::swap(state.burying, state.graveyard);
    state.burying.clear();
  }
}
