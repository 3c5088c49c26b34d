#pragma once

#include "engine/Engine.h"

class IState {
 public:
  virtual ~IState() = default;
  virtual int StateId() const = 0;
  virtual void OnEnter() {}
  virtual void OnLeave() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLeteUpdate() {}
};

// A general state machine over states with integer ids. Its owner calls the three updates.
class StateMachine {
 public:
  // Refuses an absent state or a taken id, with an error line.
  bool RegisterState(const Shared<IState>& state);
  // Refuses the current state.
  bool RemoveState(int id);

  // Changes at once. Refuses the current id and one that is not registered.
  bool ChangeStatus(int id);
  // Queues the change; each OnUpdate ends by making one.
  void SwitchState(int id) { m_Queued.push_back(id); }
  void StopState();
  bool IsInState(int id) const { return m_Current && m_Current->StateId() == id; }

  void OnUpdate();
  void OnFixedUpdate() { Tell(&IState::OnFixedUpdate); }
  void OnLeteUpdate() { Tell(&IState::OnLeteUpdate); }

  // Called with the old state, which may be empty, and the new one, between leaving and entering.
  Action<Shared<IState>, Shared<IState>> BetweenSwitchState;

 private:
  void Tell(void (IState::*hook)());

  std::map<int, Shared<IState>> m_States;
  Shared<IState> m_Current;
  std::deque<int> m_Queued;
};
