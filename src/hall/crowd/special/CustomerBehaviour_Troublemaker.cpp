/*
 * Gives a troublemaker his hit points, his working time and his way out. Arrival opens him to
 * hits, starts the work timer and calls the subclass's StartWork. Hits from taps and from outside
 * callers meet in Hit, which pays explore power and expels him at zero. Expulsion and the work
 * timer both end in Leave, where the subclass's WalkOut takes over.
 */
#include "hall/crowd/special/CustomerBehaviour_Troublemaker.h"

#include "characters/model/CharacterEvents.h"
#include "core/MEventCentre.h"
#include "core/RandomPicks.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "hall/crowd/customers/ExplorePowerGain.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/model/HallTuning.h"
#include "ui/audio/MAudioMgr.h"

REGISTER(CustomerBehaviour_Troublemaker)

namespace {

constexpr float kLongestShake = 0.3f;
constexpr int kShakeVibrato = 30;

}  // namespace

void CustomerBehaviour_Troublemaker::SetStamina(const Stamina& stamina) {
  m_WorkTime = stamina.workSeconds;
  m_Hp = m_TotalHp = stamina.hitPoints;
  m_PerHit = stamina.damagePerTap;
  m_BeingHitIntv = stamina.secondsBetweenHits;
  m_ShakeStrength = stamina.shake;
  m_LastBeingHit = 0;
  // Reset with the hit points, since PayForDamage compares it with the damage dealt in this visit.
  m_AreadyAddExplorePower = 0;
}

void CustomerBehaviour_Troublemaker::OnArriveSpecCusPoint() {
  SpcuCome();
  m_CanBeingHit = true;
  m_Customer->AddTapArea(Bind(this, &Self::OnTapped));
  m_Customer->bubblesNode()->ShowFingerBubble();
  TimerMgr::Instance()->AddTimer(workTimerKey(), m_WorkTime, WhileAtWork(Bind(this, &Self::Leave)));
  SpecialCustomerObserver::Instance()->AddToBeingHitPool(this);
  StartWork();
}

void CustomerBehaviour_Troublemaker::OnTapped() {
  m_Customer->HideCusBubble();
  Hit(m_PerHit);
}

void CustomerBehaviour_Troublemaker::Hit(float damage) {
  if (!m_CanBeingHit) return;
  // Played before the interval is checked, so quick taps are heard even when they do no damage.
  // With an interval of 0.5 seconds, a tap 0.2 seconds after the last hit gives just the sound.
  PlayBeingHitSound();
  if (Time::Now() - m_LastBeingHit < m_BeingHitIntv) return;
  Flinch();
  m_LastBeingHit = Time::Now();
  m_Hp -= damage;
  PayForDamage();
  m_Hp <= 0 ? Expel() : ShowHitPoints();
}

void CustomerBehaviour_Troublemaker::PlayBeingHitSound() {
  const TextList sounds{"SoundEffect_BeatSpcus", "SoundEffect_BeatSpcus_1", "SoundEffect_BeatSpcus_2"};
  MAudioMgr::Instance()->PlaySound(_GetRandElement(sounds));
}

void CustomerBehaviour_Troublemaker::Flinch() {
  // Finishes the previous shake before navigation goes off, as its completion would otherwise
  // switch navigation on during the new one.
  StandFirm();
  m_Customer->navAgent()->SetNavEnable(false);
  // Capped by the hit interval, so a shake is not planned to outlast the wait for the next hit.
  const float seconds = std::min(m_BeingHitIntv, kLongestShake);
  m_HitTweener = Tween::Shake(m_Customer->insParentNode(), {m_ShakeStrength, 0}, seconds, kShakeVibrato)
                     .OnComplete(Bind(this, [this] { m_Customer->navAgent()->SetNavEnable(true); }));
}

void CustomerBehaviour_Troublemaker::PayForDamage() {
  // Pay is worked out from the total damage, so fractions carry over between hits. At 10 hit
  // points a unit, 25 dealt of 100 earns 2; if 1 was paid before, 1 is due now. Damage beyond the
  // last hit point counts as well.
  const float dealt = std::trunc(m_TotalHp - m_Hp);
  if (dealt < 1) return;
  const int64_t earned = FloorToLong(dealt / static_cast<float>(Tuning<HallTuning>()->DebuffCusPerHPAddExplorePower));
  const int64_t due = earned - std::exchange(m_AreadyAddExplorePower, earned);
  if (due > 0) GainExplorePower(due, *m_Customer);
}

void CustomerBehaviour_Troublemaker::ShowHitPoints() {
  const Ref<Other_Bubbles>& bar = m_Customer->otherBubbleNode();
  // A bar already on show is reused and just its fill changes: 30 of 40 hit points give 0.75.
  if (bar->curBubbleType() != EOther_BubblesType::ProgressBubble) m_HpMat = bar->ShowProgressBubble();
  m_HpMat->fillAmount = m_Hp / m_TotalHp;
}

void CustomerBehaviour_Troublemaker::Expel() {
  // Set before Leave, which picks the parting words by it.
  m_SpcuIsSucc = true;
  CountExpulsion();
  MEventCentre::Broadcast(MEventType::OnExpelDebuffSpcuCountChanged_NoArgs);
  Leave();
}

void CustomerBehaviour_Troublemaker::Leave() {
  // Closed first, so hits arriving during the departure are refused.
  m_CanBeingHit = false;
  OnSpcuLeave();
  m_Customer->PlayAnim(kIdle);
  DestroyTimers();
  m_Customer->RemoveTapArea();
  m_Customer->otherBubbleNode()->HideBubble();
  WalkOut();
  SpecialCustomerObserver::Instance()->RemoveFromBeingHitPool(this);
}

void CustomerBehaviour_Troublemaker::DestroyTimers() { TimerMgr::Instance()->Destroy(workTimerKey()); }

void CustomerBehaviour_Troublemaker::OnExit() {
  Base::OnExit();
  // Repeats the clean-up of Leave, because a visitor can be removed without having gone through
  // it.
  m_CanBeingHit = false;
  m_HitTweener.Kill();
  DestroyTimers();
  SpecialCustomerObserver::Instance()->RemoveFromBeingHitPool(this);
  SpecialCustomerObserver::Instance()->StartDebuffSpCusTimer();
}
