/*
 * Picks a random littered point in a once-a-second check, walks the cleaner there, works for a set
 * time and removes the litter. The target point doubles as the busy mark: it is set when a point
 * is chosen and emptied when the work is done, and the check does nothing in between. The check
 * only chooses; the sweeping itself is counted down in OnUpdate, which does nothing until arrival
 * sets the cleaning flag.
 */
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/GameAccel.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "hall/crowd/assistants/AssistantBehaviour_Base.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/hall/Slot_ViewHall_Garbage.h"
#include "hall/scene/hall/Slot_ViewHall_OtherPoints.h"
#include "ui/views/ViewMgr.h"

// The cleaner sweeps up the litter piece by piece, and rests in a corner while there is none.
class AssistantBehaviour_WorkCleaner : public AssistantBehaviour_Base {
  REFLECTED(AssistantBehaviour_WorkCleaner, AssistantBehaviour_Base)

 public:
  EAssistantFSMID assistantFSMID() const override { return EAssistantFSMID::WorkCleaner; }

 private:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override { TimerMgr::Instance()->Destroy(CheckTimer()); }
  std::string CheckTimer() const { return "AssistantBehaviour_WorkCleaner" + hash(); }
  void TryGoCleaner();
  void GoRest();
  void StartCleaning();

  Ref<Slot_ViewHall_Garbage_Point> m_TargetGarbagePoint;  // Empty while idle.
  bool m_IsInClean = false;
  float m_RemainCleanDur = 0;
};

REGISTER(AssistantBehaviour_WorkCleaner)

void AssistantBehaviour_WorkCleaner::OnEnter() {
  m_TargetGarbagePoint = nullptr;
  m_IsInClean = false;
  TimerMgr::Instance()->AddTimerRepeat(CheckTimer(), 1, Bind(this, &AssistantBehaviour_WorkCleaner::TryGoCleaner));
  TryGoCleaner();
}

void AssistantBehaviour_WorkCleaner::TryGoCleaner() {
  const auto garbage = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Garbage>(ESlotViewHall::Garbage);
  if (m_TargetGarbagePoint || !garbage) return;
  const auto littered = _Where(garbage->points(), [](const auto& point) { return point->HaveGarbage(); });
  if (littered.empty()) return GoRest();
  m_TargetGarbagePoint = _GetRandElement(littered);
  m_Assistant->PlayAnim("Animation_Idle");
  m_Assistant->ChangeTargetPos(m_TargetGarbagePoint->node()->Position(),
                               Bind(this, &AssistantBehaviour_WorkCleaner::StartCleaning));
}

void AssistantBehaviour_WorkCleaner::GoRest() {
  const auto points = Slot_ViewHall_OtherPoints::Find();
  if (!points) return;
  const Vector3 restPoint = points->cleanerRestPoint()->Position();
  // With no litter this runs at every check, so a walk to the corner already ordered is left alone
  // rather than started again. Only x and y are compared.
  if (Vector2(m_Assistant->GetCurTargetPos()) == Vector2(restPoint)) return;
  m_Assistant->PlayAnim("Animation_Idle");
  m_Assistant->ChangeTargetPos(restPoint, Bind(this, [this] { m_Assistant->SetCurDir(EAgentDir::Left); }));
}

void AssistantBehaviour_WorkCleaner::StartCleaning() {
  m_IsInClean = true;
  // A setting of 5 with a bonus of 2 gives 3 seconds, which pass in 1.5 at an acceleration of 2. A
  // bonus as large as the setting ends the work at the next update.
  m_RemainCleanDur =
      ToFloat(Tuning<HallTuning>()->CleanerGarbageDur) - GameDataMgr::_AffectUserData()->subCleanerGarbageDur();
  m_Assistant->PlayAnim("Animation_Work");
}

void AssistantBehaviour_WorkCleaner::OnUpdate() {
  if (!m_IsInClean) return;
  if (m_RemainCleanDur > 0) {
    m_RemainCleanDur -= Time::DeltaTime() * GameAccel::GetFinalAccel(m_Assistant->curView);
    return;
  }
  m_IsInClean = false;
  // The target is emptied before the litter is removed, so the cleaner already counts as free
  // during that call.
  std::exchange(m_TargetGarbagePoint, nullptr)->CleanerGarbage();
  m_Assistant->PlayAnim("Animation_Idle");
}
