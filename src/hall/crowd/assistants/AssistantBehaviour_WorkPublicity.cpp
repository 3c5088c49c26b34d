/*
 * Walks an assistant to a random point of the publicity area and, once there, brings in customers
 * at a regular interval, strolling between times. Two flags steer OnUpdate: one opens soliciting
 * on the first arrival, the other allows strolling while navigation is on. Soliciting turns
 * navigation off for the length of its animation, whose end turns it on again. With no area to go
 * to, the state changes to leaving.
 */
#include "hall/crowd/assistants/AssistantBehaviour_WorkPublicity.h"

#include "core/GameAccel.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/street/Slot_ViewMain_Publicity.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "ui/views/ViewMgr.h"

REGISTER(AssistantBehaviour_WorkPublicity)

namespace {

// All publicity staff share this timer, and only the one who started it shows a progress bubble.
constexpr char kWorkPublicityKey[] = "AssistantBehaviour_WorkPublicity";
constexpr float kStrollPause = 2;

Ref<Slot_ViewMain_Publicity> FindArea() {
  return ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_Publicity>(ESlotViewMain::Publicity);
}

}  // namespace

// A base of 10 less a bonus of 4 gives 6; a bonus of 12 gives 0 rather than -2, and customers are
// then solicited on each update.
float AssistantBehaviour_WorkPublicity::solicitIntv() const {
  return std::max(m_DefaultSolicitIntv - GameDataMgr::_AffectUserData()->subPublicityIntv(), 0.0f);
}

void AssistantBehaviour_WorkPublicity::OnEnter() {
  m_CanSolicit = m_CanWander = false;
  m_DefaultSolicitIntv = static_cast<float>(Tuning<HallTuning>()->PubSolicitIntv);
  m_PerSolicitCusNum = Tuning<HallTuning>()->PerPubSolicitNum;
  GotoWorkPoint();
}

void AssistantBehaviour_WorkPublicity::OnExit() {
  TimerMgr::Instance()->Destroy(kWorkPublicityKey);
  m_Assistant->bubblesNode()->HideBubble();
}

void AssistantBehaviour_WorkPublicity::GotoWorkPoint() {
  const auto area = FindArea();
  if (!area) return GetOffWork();
  m_Assistant->ChangeTargetPos(area->RandomGetAAreaPoint(),
                               Bind(this, &AssistantBehaviour_WorkPublicity::TryStartWork));
}

// Runs on arrival and again from its own timer. While the shared timer runs it stops after setting
// the flag, so the bubble comes only from the call that started the timer.
void AssistantBehaviour_WorkPublicity::TryStartWork() {
  m_CanSolicit = true;
  if (TimerMgr::Instance()->IsRunning(kWorkPublicityKey)) return;
  TimerMgr::Instance()->AddTimerRepeat(kWorkPublicityKey, 1,
                                       Bind(this, &AssistantBehaviour_WorkPublicity::TryStartWork));
  m_ProgressMat = m_Assistant->bubblesNode()->ShowProgressBubble();
}

void AssistantBehaviour_WorkPublicity::GetOffWork() {
  m_CanSolicit = m_CanWander = false;
  SetState(EAssistantFSMID::GetOffWorkEntryTravelBuild);
}

void AssistantBehaviour_WorkPublicity::OnUpdate() {
  const float seconds = Time::DeltaTime() * GameAccel::GetFinalAccel(m_Assistant->curView);
  if (m_CanSolicit) SolicitTimer(seconds);
  if (m_CanWander && !m_Assistant->navAgent()->isMoving) Stroll(seconds);
}

void AssistantBehaviour_WorkPublicity::SolicitTimer(float seconds) {
  if (m_solicitTimer > 0) {
    m_solicitTimer -= seconds;
    m_CanWander = m_Assistant->navAgent()->isEnable();
    if (m_CanWander && !IsStandingOrWalking()) m_Assistant->PlayAnim("Animation_Idle");
  } else {
    Solicit();
  }
  const float interval = solicitIntv();
  // With an interval of 6 and 1.5 left the bubble is three quarters full.
  if (m_ProgressMat) m_ProgressMat->fillAmount = interval > 0 ? (interval - m_solicitTimer) / interval : 1;
}

void AssistantBehaviour_WorkPublicity::Solicit() {
  m_solicitTimer = solicitIntv();
  m_CanWander = false;
  m_Assistant->navAgent()->SetNavEnable(false);
  // An interval shorter than the animation must not restart it; the end of the first playing still
  // turns navigation on.
  if (!IsPlaying("Animation_Work")) {
    m_Assistant->PlayAnim("Animation_Work", Bind(this, [this] { m_Assistant->navAgent()->SetNavEnable(true); }));
  }
  if (const auto spawner = Slot_ViewMain_SpawnCharacter::Find()) {
    spawner->SpawnEntryTravelBuildCus(ECusSource::Publicity, m_PerSolicitCusNum);
  }
}

void AssistantBehaviour_WorkPublicity::Stroll(float seconds) {
  if (m_WanderIntv > 0) {
    m_WanderIntv -= seconds;
  } else if (const auto area = FindArea()) {
    // Set as the walk starts, but it runs down only while the assistant stands, so the pause
    // follows the arrival.
    m_WanderIntv = kStrollPause;
    m_Assistant->ChangeTargetPos(area->RandomGetAAreaPoint());
  }
}
