#pragma once

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "support/GameTest.h"
#include "ui/views/ViewMgr.h"

// The running game on an empty street, to which nobody comes by themselves.
class StreetTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Spawner()->SetPause(true);
    driver.Wait(3);  // Those who were asked for already.
    for (const auto& customer : InStreet()) customer->Dispose();
    driver.Step(3);
  }

  template <class T>
  static Ref<T> Place(ESlotViewMain type) {
    return ViewMgr::Instance()->FindSlot_Main<T>(type);
  }
  static Ref<Slot_ViewMain_SpawnCharacter> Spawner() { return Slot_ViewMain_SpawnCharacter::Find(); }
  static std::vector<Ref<CustomerNode>> InStreet() {
    return GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Main);
  }
  static int CountInStreet(ECustomerFSMID state) {
    return std::ranges::count(InStreet(), state, [](const auto& customer) { return customer->cusFsmSystem->curState; });
  }

  // Buys the level and has it delivered at once.
  static void Deliver(const std::string& facilityId, int64_t level = 1) {
    GameDataMgr::_ViewEquipUserData()->UpLvEquip(facilityId, level, true);
    GameDataMgr::_ViewEquipUserData()->OnDeliverEnd({facilityId});
  }
};
