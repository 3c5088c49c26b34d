/*
 * Declares a customer state that supplies the entering, offering and refusing steps of
 * CustomerBehaviour_MissionOffer and adds the accepting, playing and ending of a mini-game.
 */
#pragma once

#include "hall/crowd/customers/CustomerBehaviour_MissionOffer.h"

struct GoodsItem;
struct QTEMissionCfgsItem;

// A visitor who asks for a hand with a mini-game.
class CustomerBehaviour_QTEMission : public CustomerBehaviour_MissionOffer {
  REFLECTED(CustomerBehaviour_QTEMission, CustomerBehaviour_MissionOffer)

 public:
  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::QTEMission; }

 private:
  void OnEnter() override;
  void OnExit() override;
  void OpenOffer() override;
  void OnRefuse() override;
  void OnAccept();
  void OnRefuseClick();
  void StartGame(const QTEMissionCfgsItem& row);
  void OnQTEEnd(const std::optional<GoodsItem>& winnings);

  // Picked anew in OnEnter; null when no mission was found.
  Shared<QTEMissionCfgsItem> mission;
};
