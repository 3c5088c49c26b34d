#pragma once

#include "hall/model/AssistantCfgs.h"
#include "hall/scene/hall/Slot_ViewHall.h"

struct OnCommonStringArgs;

// The hall's door. The staff who walk about start here, and so do the customers who come only to shop; pausing the
// entry holds those customers back.
class Slot_ViewHall_Entry : public Slot_ViewHall {
  COMPONENT(Slot_ViewHall_Entry, Slot_ViewHall, m_EntryPoint)

 public:
  void Init() override;
  void OnEnabled() override;
  void OnDisabled() override;
  const Ref<Node>& entryPoint() const { return m_EntryPoint; }

  // Puts hired staff to work, leaving alone those who are at it.
  void SpawnAssistant(const std::string& assistantId);
  void SpawnAssistant(EAssistantJob job);

  // Seconds between two customers who come only to shop.
  float spawnCus3TypeInr() const;
  void RandomSpawnCustomer();

 private:
  void OnAssistantLvChange(const OnCommonStringArgs& assistant);
  Routine SpawnCus();

  Ref<Node> m_EntryPoint;
  float nowSpawnCustomer3CD = 0;
};
