/*
 * Runs a once-a-second check that sends the cashier to a random till with money, or to a random
 * till for a stroll when none has any. Two flags carry the state between checks: a claim blocks
 * new choices from the moment it is picked until the money is taken, while a stroll can be cut
 * short by a claim. Arrival starts a timer, and its end takes the award and frees the cashier for
 * the next check.
 */
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "hall/crowd/assistants/AssistantBehaviour_Base.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/hall/Slot_ViewHall_Consume.h"
#include "hall/scene/hall/Slot_ViewHall_Desk.h"
#include "ui/views/ViewMgr.h"

// The cashier collects the money that lies on the shops and desks, and strolls among them while there is none.
class AssistantBehaviour_WorkCashier : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_WorkCashier, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::WorkCashier; }

 private:
  using Till = Ref<IClaimAwardSlot>;

  void OnEnter() override;
  void OnExit() override { TimerMgr::Instance()->Destroy(CheckTimer()); }
  std::string CheckTimer() const { return "AssistantBehaviour_WorkCashier" + hash(); }
  void TryGoClaim();
  void WalkTo(const Till& till, Action<> onArrive);
  void StartCollecting(const Till& till);
  void Collect(const Till& till);

  bool m_HaveClaimTarget = false, m_HaveWanderTarget = false;
  // Filled once in OnEnter and not refreshed while the state lasts.
  std::vector<Till> m_CanCalimSlotL;
};

REGISTER(AssistantBehaviour_WorkCashier)

void AssistantBehaviour_WorkCashier::OnEnter() {
  m_HaveClaimTarget = m_HaveWanderTarget = false;
  m_CanCalimSlotL.clear();
  if (const auto hall = ViewMgr::Instance()->Find<View_Hall>()) {
    for (const auto& shop : hall->FindSlots<Slot_ViewHall_Consume>()) m_CanCalimSlotL.push_back(shop);
    for (const auto& desk : hall->FindSlots<Slot_ViewHall_Desk>()) m_CanCalimSlotL.push_back(desk);
  }
  TimerMgr::Instance()->AddTimerRepeat(CheckTimer(), 1, Bind(this, &AssistantBehaviour_WorkCashier::TryGoClaim));
  TryGoClaim();
}

void AssistantBehaviour_WorkCashier::TryGoClaim() {
  if (m_HaveClaimTarget || m_CanCalimSlotL.empty()) return;
  const auto full = _Where(m_CanCalimSlotL, [](const Till& till) { return till->GetAwardNum() > 0; });
  if (const Till till = _GetRandElement(full)) {
    m_HaveClaimTarget = true;
    // The stroll's own arrival would have cleared this flag, but that walk is now given up.
    m_HaveWanderTarget = false;
    WalkTo(till, Bind(this, [this, till] { StartCollecting(till); }));
  } else if (!m_HaveWanderTarget) {
    // One stroll at a time: without the flag a check could pick a new goal before the last was
    // reached.
    m_HaveWanderTarget = true;
    WalkTo(_GetRandElement(m_CanCalimSlotL), Bind(this, [this] { m_HaveWanderTarget = false; }));
  }
}

void AssistantBehaviour_WorkCashier::WalkTo(const Till& till, Action<> onArrive) {
  m_Assistant->PlayAnim("Animation_Idle");
  m_Assistant->ChangeTargetPos(till->GetClaimPoint()->Position(), std::move(onArrive));
}

void AssistantBehaviour_WorkCashier::StartCollecting(const Till& till) {
  m_Assistant->SetCurDir(EAgentDir::Right);
  m_Assistant->PlayAnim("Animation_StandSign");
  const std::string timer = "AssistantBehaviour_CashierDur" + hash();
  // A collection already under way keeps its timer and its till.
  if (TimerMgr::Instance()->IsRunning(timer)) return;
  TimerMgr::Instance()->AddTimer(timer, ToFloat(Tuning<HallTuning>()->CashierClaimDur),
                                 Bind(this, [this, till] { Collect(till); }));
}

void AssistantBehaviour_WorkCashier::Collect(const Till& till) {
  till->GetAward();
  // The award is taken first; from here on TryGoClaim may choose again.
  m_HaveClaimTarget = false;
  m_Assistant->PlayAnim("Animation_Idle");
}
