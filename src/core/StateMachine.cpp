/*
 * Keeps states by id and switches between them, at once or from a queue.
 */
#include "core/StateMachine.h"

bool StateMachine::RegisterState(const Shared<IState>& state) {
  if (state && m_States.try_emplace(state->StateId(), state).second) return true;
  LogError(state ? fmt::format("StateMachine: the id {} is taken", state->StateId()) : "StateMachine: no state given");
  return false;
}

bool StateMachine::RemoveState(int id) { return !IsInState(id) && m_States.erase(id) > 0; }

bool StateMachine::ChangeStatus(int id) {
  if (IsInState(id) || !m_States.contains(id)) return false;
  const Shared<IState> next = m_States.at(id);
  // The old state is still current during OnLeave; the callback and OnEnter already find the new
  // one current.
  Tell(&IState::OnLeave);
  BetweenSwitchState(std::exchange(m_Current, next), next);
  next->OnEnter();
  return true;
}

void StateMachine::StopState() {
  Tell(&IState::OnLeave);
  m_Current = nullptr;
}

void StateMachine::OnUpdate() {
  Tell(&IState::OnUpdate);
  if (m_Queued.empty()) return;
  const int next = m_Queued.front();
  // Removed before the attempt, so a refused id is dropped and still uses up this update's change.
  m_Queued.pop_front();
  ChangeStatus(next);
}

void StateMachine::Tell(void (IState::*hook)()) {
  // The local copy keeps the state alive if its hook stops or replaces it.
  if (const Shared<IState> state = m_Current) (*state.*hook)();
}
