#pragma once

#include "characters/nodes/BaseUsableSlotDeal.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/scene/hall/Slot_ViewHall_Till.h"

class AssistantNode;
class Slot_ViewHall_Consume;

// A shop's customers. They wait scattered over a fan in front of it, and are served one by one in order of arrival.
class Slot_ViewHall_Consume_CustomerDeal : public BaseUsableSlotDeal {
  COMPONENT(Slot_ViewHall_Consume_CustomerDeal, BaseUsableSlotDeal, m_OrignPos, m_StartDir, m_Angle, m_Radius)

 public:
  EEquipUserType targetType() const override { return EEquipUserType::Customer; }
  void UseEquip(const Ref<IEquipUsr>& user) override;
  void OnUseStart(const Ref<IEquipUsr>& user) override;
  // Ignored unless the user is the one being served.
  void OnUseEnd(const Ref<IEquipUsr>& user) override;
  // A customer who vanishes while being served tells nobody; the next must get its turn all the same.
  void FrameTick() override { QueueFirstUse(); }
  Users GetOnTheWayUser() const override { return Living(m_OnTheWayUser); }
  // Those who wait, without the one being served.
  Users GetInUseUser() const override { return Living(m_InUseUser); }
  const Ref<IEquipUsr>& nowUseUser() const { return m_NowUseUser; }

  void AddToInUseQueue(const Ref<IEquipUsr>& user);
  void QueueFirstUse();
  Vector3 RandomGetAInAreaPoint() const;

 private:
  void OnArrived(const Ref<IEquipUsr>& user);
  Ref<Slot_ViewHall_Consume> slot() const;
  Vector3 PointOfFan(float degrees, float distance) const;

  Ref<Node> m_OrignPos;
  Vector2 m_StartDir;
  float m_Angle = 0, m_Radius = 0;
  Users m_OnTheWayUser, m_InUseUser;
  Ref<IEquipUsr> m_NowUseUser;
};

// Puts the shop's assistant behind its counter, once hired. It books nobody.
class Slot_ViewHall_Consume_AssistantDeal : public BaseUsableSlotDeal {
  COMPONENT(Slot_ViewHall_Consume_AssistantDeal, BaseUsableSlotDeal, m_AssistantTran)

 public:
  EEquipUserType targetType() const override { return EEquipUserType::Assistant; }
  void UseEquip(const Ref<IEquipUsr>&) override {}
  void OnUseStart(const Ref<IEquipUsr>&) override {}
  void OnUseEnd(const Ref<IEquipUsr>&) override {}
  Users GetOnTheWayUser() const override { return {}; }
  Users GetInUseUser() const override { return {}; }

  void OnEnabled() override;
  void OnDisabled() override;
  void SetAssistant();
  EAssistantJob SlotTypeConvertAssJob() const;

  Ref<AssistantNode> assistantNode;

 private:
  Ref<Slot_ViewHall_Consume> slot() const;

  Ref<Node> m_AssistantTran;
};

// The drink, food or travel-goods shop.
class Slot_ViewHall_Consume : public Slot_ViewHall_Till {
  COMPONENT(Slot_ViewHall_Consume, Slot_ViewHall_Till, m_CustomerDeal, m_AssistantDeal)

 public:
  Ref<BaseUsableSlotDeal> DealFor(EEquipUserType type) const override;
  const Ref<Slot_ViewHall_Consume_CustomerDeal>& customerDeal() const { return m_CustomerDeal; }

 private:
  Ref<Slot_ViewHall_Consume_CustomerDeal> m_CustomerDeal;
  Ref<Slot_ViewHall_Consume_AssistantDeal> m_AssistantDeal;
};
