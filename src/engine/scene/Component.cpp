/*
 * Turns changes of a component's enabled flag or its node's activity into hook calls, and keeps
 * handles to the routines it started. Both changes end in FollowActivity, which acts only when
 * what should run differs from what does. Starting joins the SceneLoop before OnEnabled; stopping
 * leaves it before OnDisabled.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/base/Logging.h"
#include "engine/scene/RunningVersion.h"
#include "engine/scene/SceneLoop.h"

namespace {

uint64_t g_RunningVersion = 0;

}  // namespace

uint64_t RunningVersion() { return g_RunningVersion; }

REGISTER(Component)

void Component::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  FollowActivity();
}

bool Component::ShouldRun() const { return m_Enabled && !m_Dying && m_Node && m_Node->ActiveInHierarchy(); }

void Component::FollowActivity() {
  // The enabled flag is not asked, so a disabled component still gets OnCreated. The mark is set
  // first, so a hook that changes activity cannot run it twice.
  if (!m_Created && !m_Dying && m_Node && m_Node->ActiveInHierarchy()) {
    m_Created = true;
    CallHook(&Component::OnCreated, "OnCreated");
  }
  // Asked only now: OnCreated may have hidden the node.
  if (ShouldRun() == m_Running) return;
  // Flipped before the hook: if OnEnabled calls SetEnabled(false), the nested call finds a
  // difference and runs OnDisabled before OnEnabled returns.
  m_Running = !m_Running;
  ++g_RunningVersion;
  if (Node* node = m_Node.Get()) node->NoteRunningChange();
  if (m_Running) {
    SceneLoop::Join(*this);
    CallHook(&Component::OnEnabled, "OnEnabled");
  } else {
    SceneLoop::Leave(*this);
    CallHook(&Component::OnDisabled, "OnDisabled");
  }
}

void Component::CallHook(void (Component::*hook)(), const char* hookName) {
  try {
    (this->*hook)();
  } catch (...) {
    LogCurrentException(fmt::format("{}::{}", Class().name, hookName));
  }
}

void Component::SleepFrameTicks() { SceneLoop::Sleep(*this, SceneLoop::kTick); }

void Component::WakeFrameTicks() { SceneLoop::Wake(*this, SceneLoop::kTick); }

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine("", std::move(routine)); }

RoutineHandle Component::StartRoutine(const std::string& name, Routine routine) {
  if (m_Dying || !m_Node || !m_Node->ActiveInHierarchy()) {
    LogWarning(fmt::format("A routine of {} was not started: its node is inactive", Class().name));
    return {};
  }
  // Without this test, an empty name would stop every routine kept under an empty name.
  if (!name.empty()) StopRoutine(name);
  std::erase_if(m_Routines, [](const NamedRoutine& each) { return !each.handle.IsRunning(); });
  return ScheduleRoutine(std::move(routine), *this, [&](RoutineHandle handle) {
    m_Routines.push_back({name, handle});
  });
}

void Component::StopRoutine(const std::string& name) {
  for (const NamedRoutine& each : std::vector(m_Routines)) {
    if (each.name == name) each.handle.Stop();
  }
}

void Component::StopAllRoutines() {
  // The list is emptied first, so a routine added during a Stop stays listed and runs on.
  for (const NamedRoutine& each : std::exchange(m_Routines, {})) each.handle.Stop();
}

void DestroyComponent(const Ref<Component>& component) {
  if (component) SceneLoop::DestroyLater(component, 0);
}

void DestroyComponentImmediate(const Ref<Component>& component) {
  if (component) SceneLoop::DestroyNow(*component);
}
