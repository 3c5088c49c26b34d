#pragma once

#include "engine/Engine.h"

class AssistantNode;
class CharacterNode;
class CustomerNode;

// A member names a state of the controller Customer_FSM or Assistant_FSM.
ENUM(ECustomerFSMID, None, Born, OutSideWander, EnterTravelBuild, GoToHallCounter, GoToHallDesk, ExitTravelHall,
     TraveHallConsume, GoToStation, Expatriates, EntrustMission, QTEMission, StoryChat, Behav1, Behav2, Behav3, Behav4,
     Behav5, Behav6, Behav7, Behav8, Dispose)
ENUM(EAssistantFSMID, None, Born, WorkCounter, WorkDrink, WorkFood, WorkEquip, WorkSignDesk, ExitTravelHall,
     WorkPublicity, WorkCashier, WorkCleaner, WorkSecurity, Dispose, GetOffWorkEntryTravelBuild)

// Asks a character's state machine for a state. The last request is entered at the machine's next update, even when
// that state is current. An id without a state means Dispose, and after that no request counts.
class BaseFSMSystem {
 public:
  virtual ~BaseFSMSystem() = default;
  virtual void SetState(int stateID) = 0;

 protected:
  void Request(const Ref<CharacterNode>& character, std::string_view stateName);

  bool m_Disposed = false;
};

class CustomerFSMSystem : public BaseFSMSystem {
 public:
  explicit CustomerFSMSystem(const Ref<CustomerNode>& customer) : node(customer) {}

  void SetState(ECustomerFSMID stateID);
  void SetState(int stateID) override { SetState(static_cast<ECustomerFSMID>(stateID)); }
  // Throws for a text that names no member.
  void SetState(const std::string& stateID);

  Ref<CustomerNode> node;
  // The state asked for last, which may not have been entered yet.
  ECustomerFSMID curState = ECustomerFSMID::None;
};

class AssistantFSMSystem : public BaseFSMSystem {
 public:
  explicit AssistantFSMSystem(const Ref<AssistantNode>& assistant) : node(assistant) {}

  void SetState(EAssistantFSMID stateID);
  void SetState(int stateID) override { SetState(static_cast<EAssistantFSMID>(stateID)); }
  bool NowStateIsName(const std::string& stateName) const;

  Ref<AssistantNode> node;
};
