/*
 * Drives a guard through rest and work. A check each second decides between the two, then looks
 * for a target and closes in on it, while OnUpdate runs down the attack cooldown and the nap. A
 * target keeps the guard awake; without one, the nap time left and a periodic random draw decide.
 * Street and hall are separate views, so a walk between them is made in two legs with a change of
 * view at the door. Navigation is off during a blow and must come back on when it lands or is cut
 * short.
 */
#include "hall/crowd/assistants/AssistantBehaviour_WorkSecurity.h"

#include "characters/nodes/CharacterMoveSpeedHelper.h"
#include "core/EngineExtensions.h"
#include "core/GameAccel.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/observers/GameObserverMgr.h"
#include "engine/animation/Animator.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/ICanBeingHit.h"
#include "hall/scene/hall/Slot_ViewHall_Entry.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "hall/scene/street/View_Main.h"
#include "ui/views/ViewMgr.h"

REGISTER(AssistantBehaviour_WorkSecurity)

namespace {

constexpr float kNapSeconds = 10;
// The aim point lies 0.5 from the target and the reach is 0.8, so on arriving there a target that
// has moved up to 0.3 further away is still in reach.
constexpr float kReach = 0.8f;
constexpr float kAimDistance = 0.5f;  // It heads for a spot beside the target.

constexpr char kIdle[] = "Animation_Idle";
constexpr char kAwake[] = "Animation_Awake";
constexpr char kChase[] = "Animation_Chase";
constexpr char kAttack[] = "Animation_Attack";

bool IsGuarded(EGameView view) { return view == EGameView::View_Main || view == EGameView::View_Hall; }

// Any view but the hall counts as the street, so only the two guarded views make sense here.
Ref<Node> CharacterContentOf(EGameView view) {
  if (view == EGameView::View_Hall) return ViewMgr::Instance()->Find<View_Hall>()->characterContent();
  return ViewMgr::Instance()->Find<View_Main>()->characterContent();
}

}  // namespace

void AssistantBehaviour_WorkSecurity::OnEnter() {
  MEventCentre::AddListener(MEventType::OnSecurityGuardAtkChanged_NoArgs,
                            Bind(this, &AssistantBehaviour_WorkSecurity::ReadDamage));
  ReadDamage();
  m_CurStatus = ESecurityStatus::None;
  m_CanHit = true;
  m_AtkIntv = m_NowAtkTimer = ToFloat(Tuning<HallTuning>()->SGAtkIntv);
  m_SleepPCTIntv = static_cast<float>(Tuning<HallTuning>()->SGSleepPCTIntv);
  m_PassSleepPCTIntv = 0;
  // A full nap is left on entering, so the first check sends the guard to rest, not to work.
  m_SleepTime = kNapSeconds;
  m_CurBeingHit = nullptr;

  m_SecurityPoint = Slot_ViewMain_SpawnCharacter::Find()->securityPoint();
  m_OutsideDoorPoint = Slot_ViewMain_TravelDoor::Find()->customerDeal()->entryPoint();
  m_HallEntryPoint = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Entry>(ESlotViewHall::Entry)->entryPoint();

  TimerMgr::Instance()->AddTimerRepeat(CheckTimerKey(), 1, Bind(this, &AssistantBehaviour_WorkSecurity::PerSecCheck));
  PerSecCheck();
}

void AssistantBehaviour_WorkSecurity::OnExit() {
  MEventCentre::RemoveListener(MEventType::OnSecurityGuardAtkChanged_NoArgs,
                               Bind(this, &AssistantBehaviour_WorkSecurity::ReadDamage));
  TimerMgr::Instance()->Destroy(CheckTimerKey());
}

void AssistantBehaviour_WorkSecurity::OnUpdate() {
  if (!m_CanHit) {
    m_NowAtkTimer -= Time::DeltaTime() * GameAccel::GetFinalAccel(m_Assistant->curView);
    if (m_NowAtkTimer <= 0) {
      m_CanHit = true;
      m_NowAtkTimer = m_AtkIntv;
    }
  }
  if (m_CurStatus == ESecurityStatus::Rest) {
    // The nap is spent in the street, so it follows the street's acceleration even while the guard
    // is still on the way out of the hall.
    m_SleepTime -= Time::DeltaTime() * GameAccel::GetFinalAccel(EGameView::View_Main);
    if (m_SleepTime <= 0) WakeUp();
  }
}

void AssistantBehaviour_WorkSecurity::ReadDamage() {
  m_Atk = static_cast<float>(GameDataMgr::_AffectUserData()->securityGuardAtk());
}

void AssistantBehaviour_WorkSecurity::SetBaseMoveSpeed() {
  const bool isChasing = m_CurStatus == ESecurityStatus::Work && m_CurBeingHit;
  const float speed = ToFloat(isChasing ? m_AssCfg->BaseMove2 : m_AssCfg->BaseMove1);
  m_Assistant->SetBaseMoveSpeed(CharacterMoveSpeedHelper::GetAssBaseMoveSpeed(m_AssCfg->ID, speed));
}

void AssistantBehaviour_WorkSecurity::PerSecCheck() {
  if (m_CurStatus == ESecurityStatus::Work) m_PassSleepPCTIntv += 1;
  SetStatus(StaysAwake() ? ESecurityStatus::Work : ESecurityStatus::Rest);
  PerSecWork();
}

// The order matters: a target outranks the nap, and a nap under way outranks the draw. The draw
// comes once per interval: with an interval of 30 and no target, the 30th second of work resets
// the count and draws. A higher subSGSleepPCT makes staying awake likelier; at 0 no draw does.
bool AssistantBehaviour_WorkSecurity::StaysAwake() {
  if (m_CurBeingHit) return true;
  if (m_SleepTime > 0) return false;
  if (m_PassSleepPCTIntv < m_SleepPCTIntv) return true;
  m_PassSleepPCTIntv = 0;
  return Random::Range(0, 100) < GameDataMgr::_AffectUserData()->subSGSleepPCT();
}

void AssistantBehaviour_WorkSecurity::SetStatus(ESecurityStatus status) {
  if (std::exchange(m_CurStatus, status) == status) return;
  status == ESecurityStatus::Work ? OnStartWork() : OnStartRest();
}

void AssistantBehaviour_WorkSecurity::OnStartRest() {
  // The nap runs from here, not from falling asleep: at normal speed a walk of 4 seconds leaves 6
  // of sleep.
  m_SleepTime = kNapSeconds;
  m_CurBeingHit = nullptr;
  SetBaseMoveSpeed();
  m_Assistant->PlayAnim(kIdle);
  GoToSecurityPoint(Bind(this, &AssistantBehaviour_WorkSecurity::Sleep));
}

void AssistantBehaviour_WorkSecurity::Sleep() {
  m_Assistant->SetCurDir(EAgentDir::Left);
  if (m_CurStatus != ESecurityStatus::Rest) return;  // The nap was over before it got here.
  m_Assistant->AddTapArea(Bind(this, &AssistantBehaviour_WorkSecurity::WakeUp));
  m_Assistant->PlayAnim("Animation_Sleep");
  m_Assistant->bubblesNode()->ShowFingerBubble();
}

void AssistantBehaviour_WorkSecurity::WakeUp() {
  // With nap time left over, the next check would send the guard back to rest.
  m_PassSleepPCTIntv = m_SleepTime = 0;
  SetStatus(ESecurityStatus::Work);
}

void AssistantBehaviour_WorkSecurity::OnStartWork() {
  m_Assistant->RemoveTapArea();
  m_Assistant->bubblesNode()->HideBubble();
  m_Assistant->PlayAnim(kAwake);
}

void AssistantBehaviour_WorkSecurity::PerSecWork() {
  if (m_CurStatus != ESecurityStatus::Work || !m_Assistant->animator() || IsPlaying(kAwake)) return;
  if (!m_CurBeingHit || !m_CurBeingHit->CheckCanBeHit()) {
    m_CurBeingHit = SpecialCustomerObserver::Instance()->GetACanBeingHitTarget();
  }
  // The speed depends on the target, so it is set after the choice.
  SetBaseMoveSpeed();
  m_CurBeingHit ? CheckTargetInAtkRange() : GoToWaitePoint();
}

void AssistantBehaviour_WorkSecurity::GoToWaitePoint() {
  if (m_Assistant->GetCurTargetPos() == m_SecurityPoint->Position()) return;
  if (!IsStandingOrWalking()) {
    m_Assistant->PlayAnim(kIdle);
    // The animation that would have reported the blow is cut off, so its event is fired by hand.
    // There is no target at this point, so the blow hits nobody and just turns navigation on.
    FinishPendingAttack();
  }
  GoToSecurityPoint(Bind(this, [this] { m_Assistant->SetCurDir(EAgentDir::Left); }));
}

void AssistantBehaviour_WorkSecurity::CheckTargetInAtkRange() {
  if (!m_CurBeingHit) return;
  const Vector3 here = m_Assistant->node()->Position();
  Vector3 aim = m_CurBeingHit->GetNowPos();
  if (glm::distance(Vector2(aim), Vector2(here)) <= kReach) return TryAtk();
  if (IsPlaying(kAttack)) return;

  const EGameView view = m_CurBeingHit->GetCurView();
  if (!IsGuarded(view)) {
    // Outside the two views the target can't be followed; the next check asks for another.
    m_CurBeingHit = nullptr;
    return;
  }
  // Stops on the guard's own side: a guard at x 3 aims at 1.5 for a target at 1, and one at -2
  // aims at 0.5.
  aim.x += here.x > aim.x ? kAimDistance : -kAimDistance;
  if (!IsPlaying(kChase)) m_Assistant->PlayAnim(kChase);
  WalkTo(view, aim, Bind(this, &AssistantBehaviour_WorkSecurity::CheckTargetInAtkRange));
}

void AssistantBehaviour_WorkSecurity::TryAtk() {
  if (!m_CanHit) {
    FinishPendingAttack();
    if (IsPlaying(kChase)) m_Assistant->PlayAnim(kIdle);
    return;
  }
  m_CanHit = false;
  const bool isOnTheRight = m_CurBeingHit->GetNowPos().x > m_Assistant->node()->Position().x;
  m_Assistant->SetCurDir(isOnTheRight ? EAgentDir::Right : EAgentDir::Left);
  m_Assistant->navAgent()->SetNavEnable(false);
  if (!IsPlaying(kAttack)) m_Assistant->PlayAnim(kAttack, Bind(this, &AssistantBehaviour_WorkSecurity::OnAttackLanded));
}

void AssistantBehaviour_WorkSecurity::OnAttackLanded() {
  m_Assistant->navAgent()->SetNavEnable(true);
  if (m_CurBeingHit) m_CurBeingHit->Hit(m_Atk);
}

void AssistantBehaviour_WorkSecurity::FinishPendingAttack() {
  // Fires the event of every AnimatorEventCT on the animator's node, not just the attack's.
  for (const auto& pending : m_Assistant->animator()->node()->GetComponents<AnimatorEventCT>()) pending->OnAnimEvent();
}

void AssistantBehaviour_WorkSecurity::GoToSecurityPoint(Action<> onArrive) {
  if (IsGuarded(m_Assistant->curView)) {
    return WalkTo(EGameView::View_Main, m_SecurityPoint->Position(), std::move(onArrive));
  }
  Log::e(MString::Format("保安所在场景未处理 场景:{0}", m_Assistant->curView));
  m_Assistant->Dispose();
}

void AssistantBehaviour_WorkSecurity::WalkTo(EGameView view, Vector3 point, Action<> onArrive) {
  m_Assistant->navAgent()->SetNavEnable(true);
  if (view == m_Assistant->curView) return m_Assistant->ChangeTargetPos(point, std::move(onArrive));

  const bool isGoingIn = view == EGameView::View_Hall;
  const Vector3 nearSide = (isGoingIn ? m_OutsideDoorPoint : m_HallEntryPoint)->Position();
  const Vector3 farSide = (isGoingIn ? m_HallEntryPoint : m_OutsideDoorPoint)->Position();
  // Into the hall, the guard walks to the outside door point, is placed at the hall entry under
  // the hall's content, then goes on to the point. The way out swaps the two. The point is fixed
  // when the walk is ordered, so a chased target that moves is aimed at afresh by the next check.
  m_Assistant->ChangeTargetPos(nearSide, Bind(this, [=, this] {
                                 m_Assistant->SetTargetStartPos(farSide, CharacterContentOf(view));
                                 m_Assistant->SetCurView(view);
                                 m_Assistant->ChangeTargetPos(point, onArrive);
                               }));
}
