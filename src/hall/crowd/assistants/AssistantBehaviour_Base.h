/*
 * Declares what the states of an assistant have in common, plus the two simplest states. The
 * animator drives them through OnStateEnter and OnStateExit; a derived state names its id and puts
 * its own work in OnEnter, by which time the protected members are filled.
 */
#pragma once

#include "characters/nodes/AssistantNode.h"
#include "characters/nodes/CharacterBehaviour.h"
#include "engine/animation/Animator.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"

struct OnCommonStringArgs;

// A state of the controller Assistant_FSM. It keeps the assistant's speed in step with its bonus.
class AssistantBehaviour_Base : public CharacterBehaviour {
  REFLECTED(AssistantBehaviour_Base, CharacterBehaviour)

 public:
  virtual EAssistantFSMID assistantFSMID() const = 0;
  // These are empty until the state is first entered.
  const Ref<AssistantNode>& assistant() const { return m_Assistant; }
  const Shared<AssistantCfgsItem>& assCfg() const { return m_AssCfg; }
  const Shared<AssistantUserDataArgs>& assData() const { return m_AssData; }

  void OnStateEnter(const Ref<Animator>& host) override;
  void OnStateExit(const Ref<Animator>& host) override;

 protected:
  // Runs on entry and at each speed change for this assistant, so an override has to bear being
  // called repeatedly.
  virtual void SetBaseMoveSpeed();
  // Goes through m_Assistant, so it can be used only once the state has been entered.
  void SetState(EAssistantFSMID next) { m_Assistant->assistantFsmSystem->SetState(next); }
  bool IsPlaying(std::string_view clipName) const { return m_Assistant->animator()->IsInState(clipName); }
  // Both names have to match the states in the animator's controller.
  bool IsStandingOrWalking() const { return IsPlaying("Animation_Idle") || IsPlaying("WalkAndRun"); }

  Ref<AssistantNode> m_Assistant;
  Shared<AssistantCfgsItem> m_AssCfg;
  Shared<AssistantUserDataArgs> m_AssData;

 private:
  void OnAddAssMoveSpeedChanged_Args(const OnCommonStringArgs& args);
};

// Adds no work of its own: entering it just does the common set-up.
class AssistantBehaviour_Born : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_Born, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::Born; }
};

class AssistantBehaviour_Dispose : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_Dispose, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::Dispose; }

 private:
  // The base class looks the assistant up before it calls this, so the node to destroy is known.
  void OnEnter() override { Destroy(m_Assistant->node()); }
};
