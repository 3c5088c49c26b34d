#pragma once

#include "data/observers/BaseObserver.h"
#include "hall/scene/ICanBeingHit.h"

class CustomerNode;
class DailySpCusUserDataArgs;

// Decides when the next special customer comes, and which. One with an offer (buff) and one troublemaker (debuff) can
// be out at a time; the wait for the next of a kind begins when the last one is gone.
class SpecialCustomerObserver : public BaseObserver {
 public:
  static constexpr const char* m_SpecBuffCusTimer = "SpecBuffCusTimer";
  static constexpr const char* m_SpecDebuffCusTimer = "SpecDebuffCusTimer";

  // Empty until the game has started.
  static Shared<SpecialCustomerObserver> Instance();
  static const Shared<DailySpCusUserDataArgs>& Today();

  SpecialCustomerObserver() { StartSpCusTimer(); }

  void StartSpCusTimer();
  void StopSpCusTimer();
  // Waits for the first tutorial. A visitor who was still out when the game closed comes back at once.
  void TryStartBuffSpCusTimer();
  void StartDebuffSpCusTimer();
  void StopBuffSpCusTimer();
  void StopDebuffSpCusTimer();
  // The buff visitor has gone, or could not come.
  void EndBuffVisit();

  void TrySpawnBuffSpCus(const std::string& id);
  void TrySpawnDebuffSpCus(const std::string& id);

  // Who is at work now.
  const Ref<CustomerNode>& curSceneBuffSpcuCus() const { return m_CurSceneBuffSpcuCus; }
  const Ref<CustomerNode>& curSceneDebuffSpcuCus() const { return m_CurSceneDebuffSpcuCus; }
  void SetCurSceneBuffSpcuCfgId(const Ref<CustomerNode>& customer);
  void SetCurSceneDebuffSpcuCfgId(const Ref<CustomerNode>& customer);

  // The security guard's targets.
  void AddToBeingHitPool(const Ref<ICanBeingHit>& target);
  void RemoveFromBeingHitPool(const Ref<ICanBeingHit>& target);
  Ref<ICanBeingHit> GetACanBeingHitTarget() const;

 private:
  void Clear() override;
  static Routine ResumeBuffCycleAfterTutorial(Ref<SpecialCustomerObserver> observer);
  void ResumeBuffCycle();
  void SpawnABuffSpCusTimer();
  void SpawnADebuffSpCusTimer();

  std::string m_LastBuffCusId, m_LastDebuffCusId;
  Ref<CustomerNode> m_CurSceneBuffSpcuCus, m_CurSceneDebuffSpcuCus;
  Ref<CustomerNode> m_BuffVisitor;  // From coming to going, not just while at work.
  std::vector<Ref<ICanBeingHit>> m_CanBeingHitL;
};
