#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/base/Action.h"
#include "engine/scene/Component.h"

class Poser;
struct AnimatorState;

// Plays the states of a controller on its node and the nodes below, on scaled time, on screen or not.
// Disabling it freezes the pose. Deactivating its node rewinds it to the first state and clears the parameters, unless
// its states have behaviours.
class Animator : public Component {
  COMPONENT(Animator, Component, controller, state, speed)
  METHODS(Play)

 public:
  Animator();
  ~Animator() override;

  // Enters the state, even the current one, at the next update; the last request wins. A time of 1 is the end pose.
  // An unknown state is an error. A request to a hidden animator lasts only if it is shown in the same frame.
  void Play(std::string_view stateName, float normalizedTime = 0);
  // Updates now instead of later in the frame, without moving time on.
  void Evaluate();

  bool HasState(std::string_view stateName) const;
  // In seconds; 0 for an unknown state.
  float StateLength(std::string_view stateName) const;
  // Requests do not show here until they are entered.
  const std::string& CurrentState() const;
  bool IsInState(std::string_view stateName) const { return CurrentState() == stateName; }
  bool HasRequest() const { return m_Request.has_value(); }
  // Passes of the current clip; it goes on counting after the end.
  float NormalizedTime() const { return static_cast<float>(m_Time); }

  // Parameters need no declaring and start at 0.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  // Runs the action whenever this animator passes that fraction of the state's clip, until the id is removed.
  int AddEvent(std::string_view stateName, float fraction, Action<> action);
  void RemoveEvent(int id);

  // The behaviour object of that class, whether or not its state is current.
  template <class T>
  Ref<T> GetBehaviour() {
    for (const auto& behaviour : Behaviours()) {
      if (T* found = dynamic_cast<T*>(behaviour.get())) return found;
    }
    return nullptr;
  }

  std::string FindTemplateMistake() const override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  static void UpdateAll();

 private:
  struct Request {
    int state;
    float time;
    int64_t frame;
  };
  struct AddedEvent {
    int id;
    int state;
    float at;
    Action<> action;
  };

  // What the pass over all animators reads of one that only keeps time comes first, its flags in the room that the
  // component's own leave, and its clock after the two fields that it reads too.
  bool m_Updating = false;
  // Its steady state poses nothing and has no event to fire or behaviour to tell, as the pass last found: until
  // something asks for more, the pass only moves its time on and looks for a transition coming due.
  bool m_OnlyKeepsTime = false;
  // Far from the view, it keeps time, fires events and follows transitions, but leaves the looks of its nodes alone.
  bool m_OutOfSight = false;
  // The poser's own answer, kept here so that the pass over all animators need not visit every poser.
  bool m_MovesItsNode = false;
  // No state of its controller animates anything, so where its node stands never matters.
  bool m_PosesNothing = true;
  // The current state's entry of m_IdleUpdates, or true where it has no behaviour: read every frame, kept at hand.
  bool m_UpdateIdle = true;
  bool m_TransitionsStale = true;

 public:
  AnimatorController controller;
  float speed = 1;

 private:
  // The current state's length in seconds.
  float m_StateSeconds = 1;
  Shared<const AnimatorGraph> m_Graph;
  double m_Time = 0;
  // Where the current pass of the clip ends: the next whole number of passes.
  double m_PassEnd = 1;
  // While the state and the parameters stay, no transition can be taken before this time, when one whose conditions
  // hold becomes due; a change of either has the transitions looked at again.
  double m_TransitionsDueAt = 0;
  int64_t m_EnteredFrame = -1;
  // Then what an update that does more than keep time reads first.
  int m_Current = -1;
  bool m_Listed = false;
  std::unique_ptr<Poser> m_Poser;
  std::optional<Request> m_Request;
  std::vector<Shared<StateBehaviour>> m_Behaviours;  // By state; null where it has none.
  std::vector<AddedEvent> m_AddedEvents;
  int m_LastEventId = 0;

 public:
  // The state to start in, when not the controller's own.
  std::string state;

 private:
  const std::vector<Shared<StateBehaviour>>& Behaviours();
  void AdoptController();
  void DropBehaviours();
  void ClearParameters();
  int FirstState() const;
  void Update(float seconds);
  // For a caller that keeps this animator alive meanwhile.
  void UpdateHeld(float seconds);
  // The current state, when an update would go on in it without first entering one or taking a new controller; null
  // otherwise.
  const AnimatorState* SteadyState() const;
  // Whether an update of that many seconds in that steady state would only move the time on: nothing to pose, no
  // event, no behaviour to tell and no transition due. Then it moves the time on.
  bool OnlyKeepsTime(const AnimatorState& current, float seconds);
  // The same for one found to do so before, which has nothing else to look at.
  bool StillOnlyKeepsTime();
  // The passes of the current clip, of that many seconds, after that many more seconds at this speed.
  double TimeAfter(float seconds, float stateSeconds) const;
  void SetTime(double time);
  void Enter(int index, float time);
  void FireEvents(double from, bool fromEntry);
  void FollowTransitions();
  void Tell(void (StateBehaviour::*callback)(const Ref<Animator>&));
  void TellUpdate();

  std::vector<bool> m_IdleUpdates;  // By state: its behaviour's update has been seen to do nothing.
  std::vector<std::pair<std::string, float>> m_Parameters;
};
