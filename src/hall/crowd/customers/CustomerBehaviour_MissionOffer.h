#pragma once

#include "hall/crowd/customers/CustomerBehaviour_NormalCusBase.h"
#include "progression/model/ProgressionService.h"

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
  // The answers to this customer's offer. Closing the popup puts the offer off, and the wait goes on where it stopped.
  ProgressionService::OfferAnswers Answers(Action<> onAccept, Action<> onRefuse, Action<> onComplete = {});
  void RefuseForWantOfRoom();
  // `missionKind` is for the log, should the mission have no lines.
  void Grumble(const std::string& missionId, const std::vector<std::string>& lines, const std::string& missionKind);

 private:
  void OnUpdate() override { UpdateWaiteTime(); }
  void UpdateWaiteTime();
  void OnClickBubble();
  void ShowExclamationBubble();
  void HideExclamationBubble();

  bool m_IsStartWaiteTimer = false;
  float m_WaiteDur = 0, m_KeepWaiteDur = 0;
  Ref<SpriteRenderer> m_WaiteMat;
};
