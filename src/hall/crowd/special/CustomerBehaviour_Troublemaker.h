#pragma once

#include "engine/tween/Tween.h"
#include "hall/crowd/special/CustomerBehaviour_BehavBase.h"
#include "hall/scene/ICanBeingHit.h"

// A special customer who lures others away until his time is up, or until taps and the security guard have worn him
// down. The damage done to him pays explore power.
class CustomerBehaviour_Troublemaker : public CustomerBehaviour_BehavBase, public ICanBeingHit {
  REFLECTED(CustomerBehaviour_Troublemaker, CustomerBehaviour_BehavBase)

 public:
  void Hit(float damage) override;
  bool CheckCanBeHit() const override { return m_CanBeingHit; }
  EGameView GetCurView() const override { return m_Customer->curView; }
  Vector3 GetNowPos() const override { return m_Customer->node()->Position(); }

 protected:
  struct Stamina {
    float workSeconds, hitPoints, damagePerTap, secondsBetweenHits, shake;
  };

  void SetStamina(const Stamina& stamina);
  bool IsUnhurt() const { return m_Hp >= m_TotalHp; }
  // Ends the shake of the last hit now.
  void StandFirm() { m_HitTweener.Complete(); }

  virtual void StartWork() = 0;
  virtual void CountExpulsion() = 0;
  virtual void WalkOut() = 0;
  virtual void DestroyTimers();
  void OnArriveSpecCusPoint() override;
  void OnExit() override;
  void Leave();

 private:
  void OnTapped();
  static void PlayBeingHitSound();
  void Flinch();
  void PayForDamage();
  void Expel();
  void ShowHitPoints();
  std::string workTimerKey() const { return m_WorkTimerKey + hash(); }

  static constexpr const char* m_WorkTimerKey = "CustomerBehaviour_Behav7_Work";
  float m_WorkTime = 0, m_Hp = 0, m_TotalHp = 0, m_PerHit = 0, m_BeingHitIntv = 0, m_ShakeStrength = 0;
  bool m_CanBeingHit = false;
  double m_LastBeingHit = 0;
  int64_t m_AreadyAddExplorePower = 0;
  Ref<SpriteRenderer> m_HpMat;
  Tween m_HitTweener;
};
