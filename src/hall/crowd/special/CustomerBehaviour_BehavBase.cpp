/*
 * Carries the part of a visit that special customers have in common. OnEnter reads the
 * configuration row, sets the Entrance status and lets the subclass place the visitor; arrival
 * leads to SpcuCome and departure to OnSpcuLeave. The status these set governs the walking speed
 * and decides whether callbacks wrapped by WhileAtWork still run.
 */
#include "hall/crowd/special/CustomerBehaviour_BehavBase.h"

#include "characters/nodes/CharacterMoveSpeedHelper.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/hud/SpecialCustomerButtons.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/View_Main.h"
#include "ui/views/ViewMgr.h"

REGISTER(CustomerBehaviour_BehavBase)

void CustomerBehaviour_BehavBase::OnEnter() {
  m_SpcuIsSucc = false;
  // A refused row ends the visit before SetStartPoint, so subclasses may read their arguments up
  // to NeededArguments without checking the size.
  if (!ReadRow()) return m_Customer->Dispose();
  SetStatus(ESpcuStatus::Entrance);
  SetStartPoint();
}

bool CustomerBehaviour_BehavBase::ReadRow() {
  const std::string& id = m_Customer->customerArgs->m_CusCfgId;
  m_SpecCusCfgsItem = GameDataMgr::SpecCustomerCfgs()->GetConfig(id);
  if (!m_SpecCusCfgsItem) {
    Log::e("未查询到id为:" + id + "的特殊顾客配置.顾客销毁");
    return false;
  }
  // Keeps the bare values in row order, which is what lets subclasses address them by position.
  m_Arguments = _Select(m_SpecCusCfgsItem->SpecCusAffArgs, [](const SpecCusAffArgsItem& item) { return item.Value; });
  if (m_Arguments.size() >= NeededArguments()) return true;
  Log::e(fmt::format("The special customer {} needs {} arguments", id, NeededArguments()));
  return false;
}

void CustomerBehaviour_BehavBase::SetStatus(ESpcuStatus status) {
  // Stored before the speed is set, because the speed is looked up by status.
  m_SpcuStatus = status;
  SetBaseMoveSpeed();
}

void CustomerBehaviour_BehavBase::SetBaseMoveSpeed() {
  m_Customer->SetBaseMoveSpeed(CharacterMoveSpeedHelper::GetSpcuCusBaseMoveSpeed(m_SpecCusCfgsItem, m_SpcuStatus));
}

void CustomerBehaviour_BehavBase::SpcuCome() {
  SetStatus(ESpcuStatus::InWork);
  SetCurrentVisitor(m_Customer);
  const auto counter = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Counter>(ESlotViewHall::Counter);
  if (counter) counter->CheckNeedOpenNewCusCome(m_SpecCusCfgsItem->ID, ECusType::SpecCus);
}

void CustomerBehaviour_BehavBase::OnSpcuLeave() {
  SetStatus(ESpcuStatus::Leave);
  SetCurSceneSpcuCfgIDNull();
  // The choice rests on m_SpcuIsSucc, so whoever ends the visit has to set that flag before
  // calling this.
  const std::string& talk = m_SpcuIsSucc ? m_SpecCusCfgsItem->AgreeLeaveTalkId : m_SpecCusCfgsItem->CancelLeaveTalkId;
  if (!talk.empty()) m_Customer->bubblesNode()->ShowNormalChatBubble(_ToLanguage(talk));
  if (const auto button = FBtn_DebuffSpcu::Instance()) button->RefreshUI();
}

void CustomerBehaviour_BehavBase::SetCurrentVisitor(const Ref<CustomerNode>& visitor) {
  // OnExit comes here too, even after a visit whose row was not found.
  if (!m_SpecCusCfgsItem) return;
  // A type that cannot be parsed equals neither kind and leaves both records alone. With a null
  // visitor the record of this customer's own kind is cleared and the other is kept.
  const auto kind = ParseEnum<ESpCusType>(m_SpecCusCfgsItem->CusType);
  if (kind == ESpCusType::Buff) SpecialCustomerObserver::Instance()->SetCurSceneBuffSpcuCfgId(visitor);
  if (kind == ESpCusType::Debuff) SpecialCustomerObserver::Instance()->SetCurSceneDebuffSpcuCfgId(visitor);
}

Action<> CustomerBehaviour_BehavBase::WhileAtWork(Action<> step) {
  return Bind(this, [this, step] {
    // The status is tested when the callback fires, not when it is wrapped, so a timer or walk
    // begun at work has no effect once he is leaving.
    if (m_SpcuStatus == ESpcuStatus::InWork) step();
  });
}

float CustomerBehaviour_BehavBase::DistanceTo(const Ref<CustomerNode>& other) const {
  // Depth is left out: offsets of 3 and 4 in x and y give 5 whatever the z values are.
  return glm::distance(Vector2(m_Customer->node()->Position()), Vector2(other->node()->Position()));
}

Ref<Slot_ViewMain_SpawnCharacter> CustomerBehaviour_BehavBase::RequireStreet() {
  const auto street = Slot_ViewMain_SpawnCharacter::Find();
  // Whether the view exists affects just the log message; the customer is disposed in both cases.
  if (!street) DisposeForWantOfPlace(static_cast<bool>(ViewMgr::Instance()->Find<View_Main>()));
  return street;
}

Ref<Node> CustomerBehaviour_BehavBase::StreetLayer() {
  return ViewMgr::Instance()->Find<View_Main>()->characterContent();
}

void CustomerBehaviour_BehavBase::DisposeForWantOfPlace(bool hasView) {
  Log::i(hasView ? "未查询到生成顾客插槽 顾客销毁" : "未查询到主场景 顾客销毁");
  m_Customer->Dispose();
}
