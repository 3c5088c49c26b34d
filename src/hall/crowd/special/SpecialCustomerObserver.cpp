/*
 * Runs two separate cycles of waiting, drawing and spawning, one for visitors with an offer and
 * one for troublemakers. The offer cycle passes through a coroutine and keeps the chosen id in the
 * daily data from the draw until EndBuffVisit, so the same visitor can be brought back from there.
 * The troublemaker cycle is a plain timer that stores no pending visitor. Beside that, the
 * observer holds who is at work and a pool of targets, and announces arrivals and changes of the
 * pool.
 */
#include "hall/crowd/special/SpecialCustomerObserver.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/model/CharacterEvents.h"
#include "core/Collections.h"
#include "core/CoroutineMgr.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "data/daily/DailyUserData.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/DailySpCusUserDataArgs.h"
#include "hall/model/HallRules.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"

REGISTER_OBSERVER(SpecialCustomerObserver, 140)

namespace {

// The id of the next visitor, which is also left in `lastId`; empty when nobody may come.
std::string DrawVisitor(ESpCusType kind, std::string& lastId) {
  // lastId changes only when a row is found, so after an empty draw the next one is still made
  // against the last visitor who was drawn.
  if (const auto row = GameDataMgr::SpecCustomerCfgs()->RandomGetAMeetCondCus(kind, lastId)) return lastId = row->ID;
  Log::i("未找到满足条件的特殊顾客配置");
  return "";
}

Ref<CustomerNode> Spawn(const std::string& id) {
  Ref<CustomerNode> visitor;
  // The callback writes to a local by reference, so it has to run before SpawnSpecCus returns;
  // hence the immediate spawn.
  const auto onSpawn = [&visitor](const Ref<CustomerNode>& customer) { visitor = customer; };
  GameFactoryMgr::CustomerFactory->SpawnSpecCus(id, onSpawn, /*immediately=*/true);
  if (!visitor) Log::i("生成特殊顾客失败");
  return visitor;
}

// The time away from the game counts too.
int64_t SecondsToNextOffer(const DailySpCusUserDataArgs& today) {
  // A server time before the leave time counts as no wait. With an interval of 300, a visitor who
  // left 120 seconds ago leaves 180 to wait, and one who left 400 seconds ago leaves 0.
  const int64_t waited = std::max<int64_t>(TimeHelper::GetServerTime() - today.lastBuffSpLeaveTime(), 0);
  return std::max<int64_t>(today.GetABuffSPComeIntv() - waited, 0);
}

void AnnounceArrival(const Ref<CustomerNode>& customer) {
  if (customer) MEventCentre::Broadcast(MEventType::OnSpcuCusInSceneArgs, OnGeneralArgs{customer});
}

}  // namespace

Shared<SpecialCustomerObserver> SpecialCustomerObserver::Instance() {
  return GameObserverMgr::Instance()->Get<SpecialCustomerObserver>();
}

const Shared<DailySpCusUserDataArgs>& SpecialCustomerObserver::Today() {
  return GameDataMgr::_DailyUserData()->Get<DailySpCusUserDataArgs>();
}

void SpecialCustomerObserver::Clear() {
  m_LastBuffCusId = m_LastDebuffCusId = "";
  m_CurSceneBuffSpcuCus = m_CurSceneDebuffSpcuCus = nullptr;
  m_CanBeingHitL.clear();
  StopSpCusTimer();
}

void SpecialCustomerObserver::StartSpCusTimer() {
  TryStartBuffSpCusTimer();
  StartDebuffSpCusTimer();
}

void SpecialCustomerObserver::StopSpCusTimer() {
  StopBuffSpCusTimer();
  StopDebuffSpCusTimer();
}

void SpecialCustomerObserver::StopBuffSpCusTimer() { TimerMgr::Instance()->Destroy(m_SpecBuffCusTimer); }

void SpecialCustomerObserver::StopDebuffSpCusTimer() { TimerMgr::Instance()->Destroy(m_SpecDebuffCusTimer); }

void SpecialCustomerObserver::TryStartBuffSpCusTimer() {
  if (IsCleared()) return;
  CoroutineMgr::Instance()->AddCoroutine("TryStartBuffSpCusTimer", ResumeBuffCycleAfterTutorial(this));
}

// The observers are made before the street opens, so a returning visitor has to wait for that as well.
Routine SpecialCustomerObserver::ResumeBuffCycleAfterTutorial(Ref<SpecialCustomerObserver> observer) {
  do {
    // The constructor leads here, so a frame passes before the first check and the cycle cannot
    // resume while the observer is still being built. The observer may go during the wait, hence
    // the check after it.
    co_await NextFrame();
    if (!observer || observer->IsCleared()) co_return;
  } while (!IsFirstTutorialComplete() || !Slot_ViewMain_SpawnCharacter::Find());
  observer->ResumeBuffCycle();
}

void SpecialCustomerObserver::ResumeBuffCycle() {
  // The id stays queued while the visitor is out, so without this a repeated start would spawn the
  // same one twice.
  if (m_BuffVisitor) return;
  if (!Today()->waiteBuffSpCusIdL().empty()) {
    // A copy, because the queue entry can be removed before TrySpawnBuffSpCus returns.
    const std::string id = Today()->waiteBuffSpCusIdL().front();
    return id.empty() ? EndBuffVisit() : TrySpawnBuffSpCus(id);
  }
  if (TimerMgr::Instance()->IsRunning(m_SpecBuffCusTimer)) {
    return Log::i("增益特殊顾客计时器已开始,不需重新开始一个新的增益特殊顾客到访计时器");
  }
  TimerMgr::Instance()->AddTimer(m_SpecBuffCusTimer, static_cast<float>(SecondsToNextOffer(*Today())),
                                 Bind(this, &SpecialCustomerObserver::SpawnABuffSpCusTimer));
}

void SpecialCustomerObserver::SpawnABuffSpCusTimer() {
  const std::string id = DrawVisitor(ESpCusType::Buff, m_LastBuffCusId);
  if (id.empty()) return EndBuffVisit();
  // Queued before the spawn, so that EndBuffVisit has this id to remove if the spawn fails.
  Today()->EnqueueBuffSpCusId(id);
  TrySpawnBuffSpCus(id);
}

void SpecialCustomerObserver::TrySpawnBuffSpCus(const std::string& id) {
  m_BuffVisitor = Spawn(id);
  if (!m_BuffVisitor) EndBuffVisit();
}

void SpecialCustomerObserver::EndBuffVisit() {
  if (IsCleared()) return;
  // Without this reset ResumeBuffCycle would return at once and the next wait would not begin.
  m_BuffVisitor = nullptr;
  Today()->DequeueBuffSpCusId();
  TryStartBuffSpCusTimer();
}

void SpecialCustomerObserver::StartDebuffSpCusTimer() {
  if (IsCleared()) return;
  if (TimerMgr::Instance()->IsRunning(m_SpecDebuffCusTimer)) {
    return Log::i("减益特殊顾客计时器已开始,不需重新开始一个新的减益特殊顾客到访计时器");
  }
  // This wait is the full interval; time already passed is not taken off, as it is for offers.
  TimerMgr::Instance()->AddTimer(m_SpecDebuffCusTimer, static_cast<float>(Today()->GetADebuffSPComeIntv()),
                                 Bind(this, &SpecialCustomerObserver::SpawnADebuffSpCusTimer));
}

void SpecialCustomerObserver::SpawnADebuffSpCusTimer() {
  StopDebuffSpCusTimer();  // It would still count as running, and so keep the next one from starting.
  const std::string id = DrawVisitor(ESpCusType::Debuff, m_LastDebuffCusId);
  id.empty() ? StartDebuffSpCusTimer() : TrySpawnDebuffSpCus(id);
}

void SpecialCustomerObserver::TrySpawnDebuffSpCus(const std::string& id) {
  // After a successful spawn the next wait is left to a later call of StartDebuffSpCusTimer; a
  // failed one starts a full wait at once.
  Spawn(id) ? Today()->AddSpCusComeCount(id, 1) : StartDebuffSpCusTimer();
}

void SpecialCustomerObserver::SetCurSceneBuffSpcuCfgId(const Ref<CustomerNode>& customer) {
  m_CurSceneBuffSpcuCus = customer;
  AnnounceArrival(customer);
}

void SpecialCustomerObserver::SetCurSceneDebuffSpcuCfgId(const Ref<CustomerNode>& customer) {
  m_CurSceneDebuffSpcuCus = customer;
  AnnounceArrival(customer);
}

void SpecialCustomerObserver::AddToBeingHitPool(const Ref<ICanBeingHit>& target) {
  // A second add of the same target is ignored, so one removal is enough and the +1 and -1 events
  // stay paired.
  if (Contains(m_CanBeingHitL, target)) return;
  m_CanBeingHitL.push_back(target);
  MEventCentre::Broadcast(MEventType::OnBeingHitPoolChangeArgs, OnBeingHitPoolChangeArgs{1, target});
}

void SpecialCustomerObserver::RemoveFromBeingHitPool(const Ref<ICanBeingHit>& target) {
  if (std::erase(m_CanBeingHitL, target) == 0) return;
  MEventCentre::Broadcast(MEventType::OnBeingHitPoolChangeArgs, OnBeingHitPoolChangeArgs{-1, target});
}

Ref<ICanBeingHit> SpecialCustomerObserver::GetACanBeingHitTarget() const {
  // Takes the earliest added target that can be hit now; null entries are passed over, not
  // removed.
  return FindFirst(m_CanBeingHitL, [](const Ref<ICanBeingHit>& target) { return target && target->CheckCanBeHit(); });
}
