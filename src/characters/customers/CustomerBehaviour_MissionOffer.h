#pragma once

#include "characters/customers/CustomerBehaviour_NormalCusBase.h"

class SpecialMissionDailyUserDataArgs;

// A customer who stands in the hall with a mission to offer, and takes a long silence for a refusal.
class CustomerBehaviour_MissionOffer : public CustomerBehaviour_NormalCusBase {
  REFLECTED(CustomerBehaviour_MissionOffer, CustomerBehaviour_NormalCusBase)

 protected:
  static const Shared<SpecialMissionDailyUserDataArgs>& Missions();

  virtual void OnArrived() { m_Customer->SetCurDir(EAgentDir::Left); }
  // The wait stands still until the offer is answered or put off.
  virtual void OpenOffer() = 0;
  virtual void OnRefuse() = 0;
  void OnExit() override { HideExclamationBubble(); }

  void WaitAt(const Ref<Node>& point);
  // Also for an offer that is put off: the wait goes on where it stopped.
  void ShowExclamationBubble();
  void RefuseForWantOfRoom();
  // `missionKind` is for the log, should the mission have no lines.
  void Grumble(const std::string& missionId, const std::vector<std::string>& lines, const std::string& missionKind);

 private:
  void OnUpdate() override { UpdateWaiteTime(); }
  void UpdateWaiteTime();
  void OnClickBubble();
  void HideExclamationBubble();

  bool m_IsStartWaiteTimer = false;
  float m_WaiteDur = 0, m_KeepWaiteDur = 0;
  Ref<SpriteRenderer> m_WaiteMat;
};
