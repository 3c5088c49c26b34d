/*
 * Starts the game, waives the customer introductions and turns the view to the hall, then gives
 * hall tests shortcuts to slots, facilities, assistants, customers and money. The helpers are
 * static and act on the process-wide managers, so what one changes is seen by the others, and they
 * need the game that SetUp has started.
 */
#pragma once

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/nodes/AssistantNode.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/model/SlotTypes.h"
#include "hall/model/ViewEquipUserData.h"
#include "support/GameTest.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/views/ViewMgr.h"

// The running game with the hall in view. Every customer is known already, so that no introduction gets in the way.
class HallTest : public GameTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, because the two calls after it act on the game that it starts.
    GameTest::SetUp();
    SkipIntroductions();
    BaseSceneNode::FocusView(EGameView::View_Hall);
  }

  template <class T>
  static Ref<T> Slot(ESlotViewHall type) {
    return ViewMgr::Instance()->FindSlot_Hall<T>(type);
  }

  // One level more, delivered at once.
  static void Build(const std::string& facilityId) {
    const auto facilities = GameDataMgr::_ViewEquipUserData();
    // The new level is counted from the target level, so a facility whose target is 2 is sent to
    // 3. Setting the delivery time to the present server time is what spares the test the wait.
    facilities->UpLvEquip(facilityId, facilities->GetTargetEquipLv(facilityId) + 1, true);
    facilities->SetEquipDeliverTime(facilityId, TimeHelper::GetServerTime());
  }

  static Ref<AssistantNode> Hire(const std::string& assistantId) {
    GameDataMgr::_AssistantUserData()->UpLvAssistant(assistantId, 1);
    const auto record = GameFactoryMgr::AssistantFactory->GetAssistantNodeByCfgID(assistantId);
    // Null when the factory has no record of the assistant, so a test should check the result
    // before using it.
    return record ? record->ins : nullptr;
  }

  // Somebody who has come in to sign.
  static Ref<CustomerNode> Admit() {
    // The callback holds the shared holder by value, so the holder outlives this call if the
    // callback does. A customer who is handed over only after the return is not in the result.
    const auto made = MakeShared<Ref<CustomerNode>>();
    GameFactoryMgr::CustomerFactory->SpawnTravelCus_Hall(
        GameDataMgr::CustomerCfgs()->datas.at(0)->ID, [made](const auto& customer) { *made = customer; },
        ECusSource::None, true);
    return *made;
  }

  static int64_t Money() { return Bag::Money()->Count(); }
  // Casts away const to write to the tuning itself, so a change lasts for the rest of the test's
  // process.
  static HallTuning& Tuned() { return const_cast<HallTuning&>(*Tuning<HallTuning>()); }
};
