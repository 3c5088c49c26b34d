#pragma once

#include "hall/crowd/assistants/AssistantBehaviour_Base.h"

// An assistant with no work in the hall walks to its entry and is gone.
class AssistantBehaviour_ExitTravelHall : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_ExitTravelHall, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::ExitTravelHall; }

 private:
  void OnEnter() override;
};

// An assistant with no work in the street walks to the agency's door and is gone.
class AssistantBehaviour_GetOffWorkEntryTravelBuild : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_GetOffWorkEntryTravelBuild, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::GetOffWorkEntryTravelBuild; }

 private:
  void OnEnter() override;
};
