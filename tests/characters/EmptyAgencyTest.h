/*
 * Holds back the game's own visitors and gives tests shortcuts to the customer factory, the
 * facilities and the live configuration.
 */
#pragma once

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "data/GameSettings.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/hall/Slot_ViewHall_Consume.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "support/GameTest.h"
#include "ui/views/ViewMgr.h"

// The running game with nobody in it but the customers that a test sends.
class EmptyAgencyTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Slot_ViewMain_SpawnCharacter::Find()->SetPause(true);
    ViewMgr::Instance()->FindSlot_Hall(ESlotViewHall::Entry)->SetPause(true);
    // The spawners are paused first, so nobody new can slip in while the factories are emptied and
    // set up again.
    GameFactoryMgr::Instance()->Clear();
    GameFactoryMgr::Instance()->Init();
    SkipIntroductions();
  }

  // Raises the facility to level 1, completes its delivery at once, and then has the shops in the
  // scene put in place.
  static void Build(const std::string& facility) {
    GameDataMgr::_ViewEquipUserData()->UpLvEquip(facility, 1, false);
    GameDataMgr::_ViewEquipUserData()->OnDeliverEnd({facility});
    for (const auto& shop : Node::SceneRoot().GetComponentsInChildren<Slot_ViewHall_Consume>()) shop->SetIns(true);
  }

  static GameSettingsItem& Tune() { return *GameDataMgr::GameSettings()->data; }
  template <class Part>
  static Part& Tune() {
    // The cast lets a test write to the very object the game reads.
    return const_cast<Part&>(*Tuning<Part>());
  }
  static CustomerFactory& Factory() { return *GameFactoryMgr::CustomerFactory; }
};
