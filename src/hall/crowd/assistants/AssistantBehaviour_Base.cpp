/*
 * Binds an assistant's state to its node, config and user data on entry, and keeps its base speed
 * current until exit. The speed is set once on entry and again whenever the speed event names this
 * assistant.
 */
#include "hall/crowd/assistants/AssistantBehaviour_Base.h"

#include "characters/nodes/CharacterMoveSpeedHelper.h"
#include "core/EngineExtensions.h"
#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "hall/model/HallEvents.h"

REGISTER(AssistantBehaviour_Base)
REGISTER(AssistantBehaviour_Born)
REGISTER(AssistantBehaviour_Dispose)

void AssistantBehaviour_Base::OnStateEnter(const Ref<Animator>& host) {
  m_Assistant = host->GetComponent<AssistantNode>();
  m_AssCfg = GameDataMgr::AssistantCfgs()->GetConfig(m_Assistant->assistantArgs->cfgId);
  m_AssData = GameDataMgr::_AssistantUserData()->GetAssistantData(m_AssCfg->ID);
  // Needs the node and the config row from the lines above, and runs before OnEnter so that a
  // state starts with the right speed.
  SetBaseMoveSpeed();
  isActive = true;
  OnEnter();
  MEventCentre::AddListener(MEventType::OnAddAssMoveSpeedChanged_Args,
                            Bind(this, &AssistantBehaviour_Base::OnAddAssMoveSpeedChanged_Args));
  // Comes after OnEnter, so the effect ends up hidden however OnEnter left it.
  m_Assistant->doubleFX()->SetActive(false);
}

void AssistantBehaviour_Base::OnStateExit(const Ref<Animator>&) {
  isActive = false;
  OnExit();
  // Names the same object and method as the AddListener on entry, so that the two pair up.
  MEventCentre::RemoveListener(MEventType::OnAddAssMoveSpeedChanged_Args,
                               Bind(this, &AssistantBehaviour_Base::OnAddAssMoveSpeedChanged_Args));
}

void AssistantBehaviour_Base::SetBaseMoveSpeed() {
  m_Assistant->SetBaseMoveSpeed(
      CharacterMoveSpeedHelper::GetAssBaseMoveSpeed(m_AssCfg->ID, ToFloat(m_AssCfg->BaseMove1)));
}

void AssistantBehaviour_Base::OnAddAssMoveSpeedChanged_Args(const OnCommonStringArgs& args) {
  if (args.msg == m_AssCfg->ID) SetBaseMoveSpeed();
}
