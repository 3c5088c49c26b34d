#pragma once

#include "hall/scene/hall/Slot_ViewHall.h"

class CustomerNode;
struct ExpatriatesUserInfo;

// Where visitors with a job or a game to offer stand. It brings them in, one job at a time.
class Slot_ViewHall_OtherPoints_Expatriates : public GameBase {
  COMPONENT(Slot_ViewHall_OtherPoints_Expatriates, GameBase, m_ExpatriatesPoint)

 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPauseToggle() override {}
  void TrySpawnExpatriatesCus();
  void OnExpatriatesRoleLeave() { expatriatesUserInfo = nullptr; }
  const Ref<Node>& expatriatesPoint() const { return m_ExpatriatesPoint; }

  // The job whose visitor is in the hall or on the way.
  Shared<ExpatriatesUserInfo> expatriatesUserInfo;

 private:
  Routine SpawnExpatriateCusHall();
  Routine CheckCanSpawnQTEMission();

  Ref<Node> m_ExpatriatesPoint;
};

// Where customers with an errand wait for an answer.
class Slot_ViewHall_OtherPoints_Entrust : public GameBase {
  COMPONENT(Slot_ViewHall_OtherPoints_Entrust, GameBase, m_Points)

 public:
  struct EntrustPointInfo {
    void SetCus(const Ref<CustomerNode>& customer) { m_CusNode = customer; }

    Ref<Node> m_Point;
    Ref<CustomerNode> m_CusNode;
  };

  void OnCreated() override;
  void OnPauseToggle() override {}
  // A random free one; empty when all are taken.
  Shared<EntrustPointInfo> TryGetEmptyEntrustPoint() const;

 private:
  std::vector<Ref<Node>> m_Points;
  std::vector<Shared<EntrustPointInfo>> m_EntrustPointInfoL;
};

// The spots of the hall that belong to no facility.
class Slot_ViewHall_OtherPoints : public Slot_ViewHall {
  COMPONENT(Slot_ViewHall_OtherPoints, Slot_ViewHall, m_Expatriates, m_Entrust, m_CleanerRestPoint)

 public:
  // Empty while the hall is not open.
  static Ref<Slot_ViewHall_OtherPoints> Find();

  void Init() override { m_Expatriates->TrySpawnExpatriatesCus(); }
  const Ref<Slot_ViewHall_OtherPoints_Expatriates>& expatriates() const { return m_Expatriates; }
  const Ref<Slot_ViewHall_OtherPoints_Entrust>& entrust() const { return m_Entrust; }
  const Ref<Node>& cleanerRestPoint() const { return m_CleanerRestPoint; }

 private:
  Ref<Slot_ViewHall_OtherPoints_Expatriates> m_Expatriates;
  Ref<Slot_ViewHall_OtherPoints_Entrust> m_Entrust;
  Ref<Node> m_CleanerRestPoint;
};
