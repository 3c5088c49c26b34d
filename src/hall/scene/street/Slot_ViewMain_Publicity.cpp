/*
 * Puts the publicity staff to work on the pavement. Init goes through the staff of that job, and
 * the level event picks up those who reach a level later. Both lead to TryMakePublicityWork, which
 * may be called repeatedly for the same person.
 */
#include "hall/scene/street/Slot_ViewMain_Publicity.h"

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/nodes/AssistantNode.h"
#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "hall/scene/street/View_Main.h"

REGISTER(Slot_ViewMain_Publicity)

void Slot_ViewMain_Publicity::Init() {
  for (const auto& row : GameDataMgr::AssistantCfgs()->GetAssistantCfgByJob(EAssistantJob::Publicity)) {
    TryMakePublicityWork(row->ID);
  }
}

void Slot_ViewMain_Publicity::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnAssistantLvChangeArgs,
                            Bind(this, &Slot_ViewMain_Publicity::OnAssistantLvChange));
}

void Slot_ViewMain_Publicity::OnDisabled() { MEventCentre::RemoveListener(this); }

void Slot_ViewMain_Publicity::OnAssistantLvChange(const OnCommonStringArgs& assistant) {
  const auto row = GameDataMgr::AssistantCfgs()->GetConfig(assistant.msg);
  // The event carries the id of whichever assistant changed level, so other jobs and unknown ids
  // are filtered out here.
  if (row && row->Job == EnumName(EAssistantJob::Publicity)) TryMakePublicityWork(row->ID);
}

void Slot_ViewMain_Publicity::TryMakePublicityWork(const std::string& assistantId) {
  auto record = GameFactoryMgr::AssistantFactory->GetAssistantNodeByCfgID(assistantId);
  // Someone already at this work is left alone, so a further level does not restart the state.
  if (record && record->ins->assistantFsmSystem->NowStateIsName(EnumName(EAssistantFSMID::WorkPublicity))) return;
  if (!record) {
    // Only a person without a node is tested for a level, as level 0 must not bring anyone into
    // the street. An existing node skips this block and changes state where it stands.
    if (GameDataMgr::_AssistantUserData()->GetTargetLevel(assistantId) < 1) return;
    record = GameFactoryMgr::AssistantFactory->SpawnAssistantNode(assistantId, EGameView::View_Main);
    if (!record) return;
    const auto door = viewMain()->FindSlot<Slot_ViewMain_TravelDoor>(ESlotViewMain::TravelDoor);
    // The start position is set before the work state begins, so that a new arrival sets out from
    // the door's entry.
    record->ins->SetTargetStartPos(door->assistantDeal()->entryPoint()->Position(), viewMain()->characterContent());
  }
  record->ins->assistantFsmSystem->SetState(EAssistantFSMID::WorkPublicity);
}

Vector3 Slot_ViewMain_Publicity::RandomGetAAreaPoint() const {
  // The node is the centre of the area. A width of 4 and a height of 2 give offsets from -2 to 2
  // across and from -1 to 1 up and down.
  return node()->Position() + Vector3{Random::Range(-m_AreaWidth / 2, m_AreaWidth / 2),
                                      Random::Range(-m_AreaHeight / 2, m_AreaHeight / 2), 0};
}
