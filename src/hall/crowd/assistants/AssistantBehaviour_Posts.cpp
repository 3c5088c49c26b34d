// The assistants who stay at one post. What they add to the numbers comes from their levels' effects.

#include "hall/crowd/assistants/AssistantBehaviour_Base.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "ui/views/ViewMgr.h"

// Walks behind the reception counter, and talks to each customer who is served there.
class AssistantBehaviour_WorkCounter : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_WorkCounter, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::WorkCounter; }

 private:
  void OnEnter() override {
    const auto counter = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Counter>(ESlotViewHall::Counter);
    // Without a counter nothing is bound and the assistant gets no post here.
    if (!counter) return;
    // Both handlers are in place before UseEquip, so a use that starts at once finds them.
    m_Assistant->onUseStart = Bind(this, &AssistantBehaviour_WorkCounter::TakePost);
    m_Assistant->onUseEnd = Bind(this, &AssistantBehaviour_WorkCounter::LeavePost);
    counter->UseEquip(m_Assistant);
  }

  // Holds the assistant still behind the counter, facing right, and ties the talking animation to
  // the customer's side: it starts when a customer's use starts and gives way to idle when that
  // use ends. LeavePost turns navigation back on.
  void TakePost(const Ref<IUsableSlot>& counter) {
    m_Assistant->navAgent()->SetNavEnable(false);
    m_Assistant->SetCurDir(EAgentDir::Right);
    const auto post = counter->GetUsableSlotDealL<Slot_ViewHall_Counter_AssistantDeal>();
    post->onCusUseStart = Bind(this, [this](auto&) { m_Assistant->PlayAnim("Animation_StandTalk"); });
    post->onCusUseEnd = Bind(this, [this](auto&) { m_Assistant->PlayAnim("Animation_Idle"); });
  }

  // Goes back to idle whatever the assistant was doing, since a talk cut short would otherwise go
  // on into the next walk.
  void LeavePost(const Ref<IUsableSlot>&) {
    m_Assistant->navAgent()->SetNavEnable(true);
    m_Assistant->SetShadowVisible(true);
    m_Assistant->PlayAnim("Animation_Idle");
  }
};

// The three shop assistants only stand where their shop has put them.
class AssistantBehaviour_WorkDrink : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_WorkDrink, AssistantBehaviour_Base)

 public:
  // The id is the one thing this class and the two below override, so entering, updating and
  // leaving are left to the base class.
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::WorkDrink; }
};

class AssistantBehaviour_WorkFood : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_WorkFood, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::WorkFood; }
};

class AssistantBehaviour_WorkEquip : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_WorkEquip, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::WorkEquip; }
};

REGISTER(AssistantBehaviour_WorkCounter)
REGISTER(AssistantBehaviour_WorkDrink)
REGISTER(AssistantBehaviour_WorkFood)
REGISTER(AssistantBehaviour_WorkEquip)
