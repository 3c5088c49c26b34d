#include "engine/animation/Animator.h"

#include <limits>

#include "engine/animation/Poser.h"
#include "engine/render/Camera.h"

REGISTER(Animator)
REGISTER(StateBehaviour)

namespace {

// A clip that lacks only this much of a pass, by the rounding of frame times, has ended.
constexpr double kAnimatorTolerance = 1e-5;

// Disabled animators leave after the next update, so callbacks can only add to it. Beside each, its node: while the
// animator runs, its node lives, so the pass over all of them need not ask the node's handle.
struct Listing {
  std::shared_ptr<Animator> animator;
  Node* node;
};

std::vector<Listing>& Listed() {
  static auto& animators = *new std::vector<Listing>;
  return animators;
}

// Whether an animator has stopped running since the list was last swept: only then may it hold one that has left.
bool g_AnimatorStopped = false;

// On the nearest node, from this one up, where a component has the method.
void Send(const AnimationEvent& event, const Ref<Node>& from) {
  for (Ref<Node> node = from; node; node = node->Parent()) {
    if (node->SendMessage(event.method, event.argument)) return;
  }
  LogError(fmt::format("{}: nothing on or above \"{}\" has a method \"{}\"", event.place, from->Path(), event.method));
}

const FrameStep kStep(FramePhase::Animation, &Animator::UpdateAll);

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// Where an animator's node stands, it could be seen this frame: the view, and a margin for figures that reach into it.
Rect NearView() {
  const Rect view = Camera::VisibleRect();
  const Vector2 margin = view.Size() / 4.0f;
  return {view.min - margin, view.max + margin};
}

void Animator::UpdateAll() {
  const bool anyCamera = static_cast<bool>(Camera::Main());
  const Rect near = anyCamera ? NearView() : Rect();
  // Those shown by a callback are posed in the same pass, or they would be drawn at rest for a frame. The list holds
  // each of them for the whole pass.
  std::vector<Listing>& listed = Listed();
  // Only an update can list another and so move the list, which is looked at again after each: the rest of the pass
  // keeps it at hand.
  Listing* listings = listed.data();
  size_t count = listed.size();
  for (size_t i = 0; i < count; ++i) {
    Animator& animator = *listings[i].animator;
    if (!animator.IsActiveAndEnabled()) continue;
    if (animator.m_OnlyKeepsTime && animator.StillOnlyKeepsTime()) continue;
    // Whether it is seen matters only to posing, so a state that poses nothing need not ask where its node is
    // unless the update does more than keep time, which could enter another; a controller that poses nothing in any
    // state never needs to.
    Listing& listing = listings[i];
    const AnimatorState* const steady = animator.SteadyState();
    const bool mayPose = !steady || !animator.m_PosesNothing;
    bool placed = false;
    const auto place = [&] {
      placed = true;
      // One that moves its own node could carry it out of sight and leave it there. Only the place in the world
      // counts, not the depth that Position would add.
      animator.m_OutOfSight =
          anyCamera && !animator.m_MovesItsNode && !near.Contains(listing.node->LocalToWorld().origin);
    };
    if (mayPose && (!steady || !steady->curves.empty())) place();
    const float seconds = animator.m_EnteredFrame == Time::FrameCount() ? 0 : Time::DeltaTime();
    if (steady && animator.OnlyKeepsTime(*steady, seconds)) continue;
    if (mayPose && !placed) place();
    // From here the listing may move, should a callback list another animator.
    animator.UpdateHeld(seconds);
    listings = listed.data();
    count = listed.size();
  }
  if (!std::exchange(g_AnimatorStopped, false)) return;
  std::erase_if(listed, [](const Listing& listing) {
    Animator& animator = *listing.animator;
    return !(animator.m_Listed = animator.IsActiveAndEnabled());
  });
}

std::string Animator::FindTemplateMistake() const {
  if (!controller) return {};
  if (!state.empty() && !HasState(state)) return fmt::format("the controller has no state \"{}\"", state);
  return Poser(*controller.Graph(), node()).FindMistake();
}

void Animator::OnEnabled() {
  if (m_Request && m_Request->frame != Time::FrameCount() && m_Current < 0) m_Request.reset();
  if (!std::exchange(m_Listed, true)) {
    Node* const host = node().Get();
    Listed().push_back({std::static_pointer_cast<Animator>(Pin()), host});
  }
}

void Animator::OnDisabled() {
  g_AnimatorStopped = true;
  if (node()->ActiveInHierarchy() || !m_Behaviours.empty() || !m_Graph) return;
  m_Poser->Rest();
  m_Current = -1;
  SetTime(0);
  ClearParameters();
}

void Animator::OnDestroyed() {
  m_AddedEvents.clear();
  DropBehaviours();
}

void Animator::DropBehaviours() {
  m_IdleUpdates.clear();
  for (const auto& behaviour : std::exchange(m_Behaviours, {})) {
    if (!behaviour) continue;
    Guarded("OnHostDestroyed", [&] { behaviour->OnHostDestroyed(); });
    behaviour->MarkDestroyed();
  }
}

void Animator::AdoptController() {
  if (m_Graph == controller.Graph() || m_Updating) return;
  if (m_Poser) m_Poser->Rest();
  DropBehaviours();
  m_Poser.reset();
  m_MovesItsNode = false;
  m_PosesNothing = true;
  m_Graph = controller.Graph();
  m_Current = -1;
  m_Request.reset();
  m_AddedEvents.clear();
  ClearParameters();
  if (!m_Graph) return;
  m_Poser = std::make_unique<Poser>(*m_Graph, node());
  m_MovesItsNode = m_Poser->MovesItsRoot();
  m_PosesNothing = m_Graph->properties.empty();
  for (size_t i = 0; i < m_Graph->states.size(); ++i) {
    if (!m_Graph->states[i].behaviour) continue;
    m_Behaviours.resize(m_Graph->states.size());
    m_IdleUpdates.resize(m_Graph->states.size());
    m_Behaviours[i] = std::static_pointer_cast<StateBehaviour>(m_Graph->states[i].behaviour->Create());
  }
}

const std::vector<Shared<StateBehaviour>>& Animator::Behaviours() {
  AdoptController();
  return m_Behaviours;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  AdoptController();
  const int index = m_Graph ? m_Graph->FindState(stateName) : -1;
  if (index < 0) return LogError(fmt::format("The animator of \"{}\" has no state \"{}\"", node()->Path(), stateName));
  m_Request = {index, std::max(0.0f, normalizedTime), Time::FrameCount()};
  m_OnlyKeepsTime = false;
}

void Animator::Evaluate() { Update(0); }

bool Animator::HasState(std::string_view stateName) const { return StateLength(stateName) > 0; }

float Animator::StateLength(std::string_view stateName) const {
  const int index = controller ? controller.Graph()->FindState(stateName) : -1;
  return index < 0 ? 0 : controller.Graph()->states[index].seconds;
}

int Animator::FirstState() const {
  const int chosen = controller.Graph()->FindState(state);
  return chosen < 0 ? controller.Graph()->defaultState : chosen;
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  if (m_Current >= 0) return m_Graph->states[m_Current].name;
  return controller ? controller.Graph()->states[FirstState()].name : none;
}

// Those that conditions test come first, in the controller's order.
void Animator::ClearParameters() {
  m_TransitionsStale = true;
  m_OnlyKeepsTime = false;
  m_Parameters.clear();
  if (!m_Graph) return;
  for (const std::string& name : m_Graph->parameters) m_Parameters.emplace_back(name, 0);
}

void Animator::SetFloat(std::string_view name, float value) {
  AdoptController();
  m_TransitionsStale = true;
  m_OnlyKeepsTime = false;
  const auto found = std::ranges::find(m_Parameters, name, &std::pair<std::string, float>::first);
  (found == m_Parameters.end() ? m_Parameters.emplace_back(name, 0) : *found).second = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(m_Parameters, name, &std::pair<std::string, float>::first);
  return found == m_Parameters.end() ? 0 : found->second;
}

int Animator::AddEvent(std::string_view stateName, float fraction, Action<> action) {
  AdoptController();
  m_OnlyKeepsTime = false;
  m_AddedEvents.push_back(
      {++m_LastEventId, m_Graph ? m_Graph->FindState(stateName) : -1, Clamp01(fraction), std::move(action)});
  return m_LastEventId;
}

void Animator::RemoveEvent(int id) {
  std::erase_if(m_AddedEvents, [id](const AddedEvent& event) { return event.id == id; });
}

void Animator::Update(float seconds) {
  if (m_Updating || !IsActiveAndEnabled()) return;
  const auto pin = Pin();
  m_OutOfSight = false;
  UpdateHeld(seconds);
}

void Animator::UpdateHeld(float seconds) {
  if (m_Updating || !IsActiveAndEnabled()) return;
  // Each call below starts by asking whether it has anything to do, which most updates answer no: asked here first.
  if (m_Graph != controller.Graph()) AdoptController();
  if (!m_Graph) return;
  m_Updating = true;
  Guarded("animator", [&] {
    if (m_Request) {
      const Request request = *m_Request;
      m_Request.reset();
      Enter(request.state, request.time);
    } else if (m_Current < 0) {
      Enter(FirstState(), 0);
    } else {
      const AnimatorState& current = m_Graph->states[m_Current];
      const double from = m_Time;
      SetTime(TimeAfter(seconds, current.seconds));
      if (!current.curves.empty()) m_Poser->Show(current, m_Time * current.seconds, !m_OutOfSight);
      // Posing may hide the node, which leaves no state, but cannot enter another.
      if (!current.events.empty() || !m_AddedEvents.empty()) FireEvents(from, false);
      if (!m_UpdateIdle && (seconds > 0 || Time::DeltaTime() == 0)) TellUpdate();
    }
    if (m_TransitionsStale || m_Time >= m_TransitionsDueAt) FollowTransitions();
  });
  m_Updating = false;
}

// These two are in line in the pass over all animators, which asks them of most of them every frame.
[[gnu::always_inline]] const AnimatorState* Animator::SteadyState() const {
  if (m_Updating || m_Request || m_Current < 0 || !m_Graph || m_Graph != controller.Graph()) return nullptr;
  return &m_Graph->states[m_Current];
}

[[gnu::always_inline]] bool Animator::OnlyKeepsTime(const AnimatorState& current, float seconds) {
  // Nothing to pose, no event to fire and no behaviour's update to run, as UpdateHeld would find.
  if (!current.curves.empty() && (!m_OutOfSight || current.changesMoreThanLooks)) return false;
  if (!current.events.empty() || !m_AddedEvents.empty() || (!m_Behaviours.empty() && !m_UpdateIdle)) return false;
  const double time = TimeAfter(seconds, current.seconds);
  // And no transition to look at.
  if (m_TransitionsStale || time >= m_TransitionsDueAt) return false;
  SetTime(time);
  m_OnlyKeepsTime = current.curves.empty();
  return true;
}

// A request, a parameter and an added event clear m_OnlyKeepsTime, as does clearing the parameters when the animator
// takes a controller or starts over; another state is entered only after one of those, or once this has found a
// transition due. Of the rest, only the controller is a field that may change unseen.
[[gnu::always_inline]] bool Animator::StillOnlyKeepsTime() {
  if (m_Updating || m_Graph != controller.Graph()) return m_OnlyKeepsTime = false;
  const float seconds = m_EnteredFrame == Time::FrameCount() ? 0 : Time::DeltaTime();
  const double time = TimeAfter(seconds, m_StateSeconds);
  if (time >= m_TransitionsDueAt) return m_OnlyKeepsTime = false;
  SetTime(time);
  return true;
}

// In line in the pass over all animators, which moves the time of nearly every one of them every frame.
[[gnu::always_inline]] double Animator::TimeAfter(float seconds, float stateSeconds) const {
  double time = m_Time;
  time += std::max(0.0f, seconds * speed) / stateSeconds;
  if (time > m_Time && time + kAnimatorTolerance >= m_PassEnd) time = std::max(time, m_PassEnd);
  return time;
}

// Within a state the time only grows, so the end of its pass needs working out again only once the time reaches it.
[[gnu::always_inline]] void Animator::SetTime(double time) {
  if (!(time < m_PassEnd && time >= m_PassEnd - 1)) m_PassEnd = std::floor(time) + 1;
  m_Time = time;
}

void Animator::Enter(int index, float time) {
  Tell(&StateBehaviour::OnStateExit);
  if (!IsActiveAndEnabled()) return;
  m_Current = index;
  m_StateSeconds = m_Graph->states[index].seconds;
  SetTime(time);
  m_EnteredFrame = Time::FrameCount();
  m_UpdateIdle = m_Behaviours.empty() || !m_Behaviours[index] || m_IdleUpdates[index];
  m_TransitionsStale = true;
  const AnimatorState& entered = m_Graph->states[index];
  m_Poser->Begin(entered);
  m_Poser->Show(entered, m_Time * entered.seconds, !m_OutOfSight);
  Tell(&StateBehaviour::OnStateEnter);
  FireEvents(time, true);
}

void Animator::Tell(void (StateBehaviour::*callback)(const Ref<Animator>&)) {
  if (m_Current < 0 || m_Behaviours.empty() || !m_Behaviours[m_Current]) return;
  const Shared<StateBehaviour> behaviour = m_Behaviours[m_Current];
  Guarded(behaviour->Class().name, [&] { (*behaviour.*callback)(this); });
}

// An update that did nothing once does nothing for good, since it is the class's own and the class never changes.
void Animator::TellUpdate() {
  if (m_Current < 0 || m_Behaviours.empty() || m_UpdateIdle) return;
  // Another animator may be updated from within this one's behaviour.
  const bool outer = std::exchange(StateBehaviour::s_IdleUpdate, false);
  Tell(&StateBehaviour::OnStateUpdate);
  if (std::exchange(StateBehaviour::s_IdleUpdate, outer) && m_Current < std::ssize(m_IdleUpdates))
    m_IdleUpdates[m_Current] = m_UpdateIdle = true;
}

// All events up to now run, in order of time, even when one of them hides the node or requests another state.
void Animator::FireEvents(double from, bool fromEntry) {
  if (m_Current < 0) return;
  const AnimatorState& current = m_Graph->states[m_Current];
  if (current.events.empty() && m_AddedEvents.empty()) return;

  struct Due {
    double time;
    const AnimationEvent* authored;
    int addedId;
  };
  std::vector<Due> due;
  const auto collect = [&](float at, const AnimationEvent* authored, int addedId) {
    const double firstPass = current.loop ? std::max(0.0, std::floor(from) - 1) : 0;
    for (double time = firstPass + at; time <= m_Time; ++time) {
      if (time > from || (fromEntry && time == from)) due.push_back({time, authored, addedId});
      if (!current.loop) break;
    }
  };
  for (const AnimationEvent& event : current.events) collect(event.at, &event, 0);
  for (const AddedEvent& event : m_AddedEvents) {
    if (event.state == m_Current) collect(event.at, nullptr, event.id);
  }
  std::ranges::stable_sort(due, {}, &Due::time);

  for (const Due& event : due) {
    if (IsDestroyed()) return;
    const auto added = std::ranges::find(m_AddedEvents, event.addedId, &AddedEvent::id);
    if (event.authored)
      Guarded("animation event", [&] { Send(*event.authored, node()); });
    else if (added != m_AddedEvents.end())
      Guarded("animation event", Action(added->action));
  }
}

void Animator::FollowTransitions() {
  if (m_Current < 0 || m_Request || !IsActiveAndEnabled()) return;
  // Conditions test only parameters, so with the same ones in the same state only time can let one through.
  if (!m_TransitionsStale && m_Time < m_TransitionsDueAt) return;
  m_TransitionsStale = false;
  m_TransitionsDueAt = std::numeric_limits<double>::infinity();
  const auto holds = [this](const auto& condition) {
    return condition.Holds(m_Parameters[condition.parameter].second);
  };
  for (const AnimatorTransition& transition : m_Graph->states[m_Current].transitions) {
    if (!std::ranges::all_of(transition.conditions, holds)) continue;
    if (m_Time >= transition.earliest) return Enter(transition.to, 0);
    m_TransitionsDueAt = std::min<double>(m_TransitionsDueAt, transition.earliest);
  }
}
