// The customer factory's entry points, which know the street's and the hall's places and the states that start there.
// The factory itself (its queue, its pool of figures and its costumes) is the characters' own, drawn by every feature.

#include "characters/factories/CustomerFactory.h"

#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "hall/crowd/customers/CusBehavData.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/scene/hall/Slot_ViewHall_Entry.h"
#include "hall/scene/hall/View_Hall.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "hall/scene/street/View_Main.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/StoryChatCfgs.h"
#include "ui/views/ViewMgr.h"

namespace {

using Customer = Ref<CustomerNode>;
using OnSpawn = CustomerFactory::OnSpawn;

constexpr const char* kPlayerRole = "Role_3020";
constexpr EGameView kStreet = EGameView::View_Main, kHall = EGameView::View_Hall;

// A customer whose view is not open is destroyed.
bool HasPlaceToBe(const Customer& customer) {
  // Runs once the customer has been made rather than when it was asked for, so it goes by the
  // views that are open at that moment.
  if (!customer) return false;
  if (ViewMgr::Instance()->Find(EnumName(customer->curView))) return true;
  Destroy(customer->node());
  return false;
}

// What to do with a customer that has just been made.
OnSpawn StartIn(ECustomerFSMID state, OnSpawn place, OnSpawn onSpawn = {}) {
  // Everything is captured by value because the action may run after the spawning call has
  // returned. The place comes before the state, so that the state starts with the position and
  // behaviour data in place, and onSpawn comes last and sees the customer in its state. If the
  // customer has no place to be, onSpawn is not called at all.
  return [=](const Customer& customer) {
    if (!HasPlaceToBe(customer)) return;
    place(customer);
    customer->cusFsmSystem->SetState(state);
    onSpawn(customer);
  };
}

// Needs View_Main to be open, which is why placing comes after HasPlaceToBe.
void PlaceInStreet(const Customer& customer, Vector3 position) {
  customer->SetTargetStartPos(position, ViewMgr::Instance()->Find<View_Main>()->characterContent());
}

void PlaceAtStreetEnd(const Customer& customer) {
  PlaceInStreet(customer, Slot_ViewMain_SpawnCharacter::Find()->SelectStartPoint());
}

// The hall's counterpart of PlaceAtStreetEnd: it needs View_Hall to be open and takes the position
// from the hall's Entry slot.
void PlaceAtHallEntry(const Customer& customer) {
  const auto hall = ViewMgr::Instance()->Find<View_Hall>();
  const auto entry = hall->FindSlot<Slot_ViewHall_Entry>(ESlotViewHall::Entry);
  customer->SetTargetStartPos(entry->entryPoint()->Position(), hall->characterContent());
}

bool StartSpecialBehaviour(const Customer& customer) {
  const auto row = GameDataMgr::SpecCustomerCfgs()->GetConfig(customer->customerArgs->m_CusCfgId);
  // The parse only tests that the configured text names a known behaviour; the text itself is what
  // SetState receives below. A customer with an unknown one is disposed of, and false tells the
  // caller not to pass it on.
  if (!ParseEnum<ESpecCusBehavType>(row->SpecCusBehavType)) {
    Log::w("类型转换失败:" + row->SpecCusBehavType);
    customer->Dispose();
    return false;
  }
  customer->cusFsmSystem->SetState(row->SpecCusBehavType);
  return true;
}

}  // namespace

// The factory's entry points: where each kind of customer appears, and the state that it starts in.
void CustomerFactory::SpawnWanderCus_Main(const std::string& cusId, OnSpawn onSpawn, ECusSource source,
                                          bool immediately) {
  if (cusId.empty()) return;
  // The place is left empty, so no start position is set here before OutSideWander begins.
  SpawnCusNode(cusId, ECusType::NormalCus, kStreet, source, StartIn(ECustomerFSMID::OutSideWander, {}, onSpawn),
               immediately);
}

void CustomerFactory::SpawnTravelCus_Main(const std::string& cusId, OnSpawn onSpawn, ECusSource source,
                                          bool immediately) {
  if (cusId.empty()) return;
  SpawnCusNode(cusId, ECusType::NormalCus, kStreet, source,
               StartIn(ECustomerFSMID::EnterTravelBuild, &PlaceAtStreetEnd, onSpawn), immediately);
}

void CustomerFactory::SpawnGoStationCus_Main(const std::string& cusId, OnSpawn onSpawn, ECusSource source,
                                             bool immediately) {
  if (cusId.empty()) return;
  // These customers start at the travel door's customer entry instead of the street's end. Their
  // GoToStationData is added while placing, so it is already there when StartIn sets the
  // GoToStation state.
  const auto place = [](const Customer& customer) {
    PlaceInStreet(customer, Slot_ViewMain_TravelDoor::Find()->customerDeal()->entryPoint()->Position());
    const auto data = MakeShared<GoToStationData>(customer->customerArgs);
    data->SetIsTryEntrustMission(true);
    customer->customerArgs->AddBehavDataInFirst(data);
  };
  SpawnCusNode(cusId, ECusType::NormalCus, kStreet, source, StartIn(ECustomerFSMID::GoToStation, place, onSpawn),
               immediately);
}

void CustomerFactory::SpawnStoryCus_Main(const std::string& storyId, OnSpawn onSpawn, bool immediately) {
  const auto story = GameDataMgr::StoryChatCfgs()->GetConfig(storyId);
  // An id without a story row spawns nothing, and onSpawn is not called.
  if (!story) return;
  // Keeps its own copy of the id, since the reference may be gone by the time the customer is
  // made. The id is stored on the customer before the StoryChat state begins.
  const auto place = [storyId](const Customer& customer) {
    PlaceAtStreetEnd(customer);
    customer->customerArgs->SetBehavData(CustomerArgs::m_StoryCfgId, storyId);
  };
  // The figure is the story's sender, after TryReplaceCurPlayerRoleID has had its chance to
  // exchange the id.
  SpawnCusNode(StoryChatCfgs::TryReplaceCurPlayerRoleID(story->SendRoleID, kPlayerRole), ECusType::Role, kStreet,
               ECusSource::None, StartIn(ECustomerFSMID::StoryChat, place, onSpawn), immediately);
}

void CustomerFactory::SpawnSpecCus(const std::string& specCusId, OnSpawn onSpawn, bool immediately) {
  if (specCusId.empty()) return;
  // Does not go through StartIn, because the state comes from the customer's own config row and no
  // start position is set here.
  const auto start = [onSpawn](const Customer& customer) {
    // Unlike StartIn, this reports failure: onSpawn gets null when the view is closed or the
    // behaviour is unknown. The view is checked first, so a customer that was just destroyed is
    // not given a behaviour.
    onSpawn(HasPlaceToBe(customer) && StartSpecialBehaviour(customer) ? customer : nullptr);
  };
  SpawnCusNode(specCusId, ECusType::SpecCus, kStreet, ECusSource::None, start, immediately);
}

void CustomerFactory::SpawnCustomer_Hall(const std::string& cusId, OnSpawn onSpawn, bool immediately) {
  if (cusId.empty()) return;
  const auto place = [](const Customer& customer) {
    PlaceAtHallEntry(customer);
    // The consumption data, with its random count, has to be added before TraveHallConsume starts,
    // hence in the placing step.
    customer->customerArgs->AddBehavDataInFirst(TraveHallConsumeData::WithRandomCount(customer->customerArgs));
  };
  SpawnCusNode(cusId, ECusType::NormalCus, kHall, ECusSource::None,
               StartIn(ECustomerFSMID::TraveHallConsume, place, onSpawn), immediately);
}

void CustomerFactory::SpawnTravelCus_Hall(const std::string& cusId, OnSpawn onSpawn, ECusSource source,
                                          bool immediately) {
  if (cusId.empty()) return;
  // Same entrance as SpawnCustomer_Hall, but the customer heads for the counter and gets no
  // consumption data here.
  SpawnCusNode(cusId, ECusType::NormalCus, kHall, source,
               StartIn(ECustomerFSMID::GoToHallCounter, &PlaceAtHallEntry, onSpawn), immediately);
}

void CustomerFactory::SpawnExpatriateCus_Hall(const std::string& expatriateId, bool immediately) {
  if (expatriateId.empty()) return;
  // There is no callback to pass on, so StartIn falls back to its empty default.
  SpawnCusNode(expatriateId, ECusType::ExpatriatesCus, kHall, ECusSource::None,
               StartIn(ECustomerFSMID::Expatriates, &PlaceAtHallEntry), immediately);
}

void CustomerFactory::SpawnQTEMissionCus_Hall(bool immediately) {
  // The role comes from the tuning instead of the caller; leaving it empty there turns these
  // customers off.
  if (Tuning<ProgressionTuning>()->QTEMissionRoleID.empty()) return;
  SpawnCusNode(Tuning<ProgressionTuning>()->QTEMissionRoleID, ECusType::QTEMission, kHall, ECusSource::None,
               StartIn(ECustomerFSMID::QTEMission, &PlaceAtHallEntry), immediately);
}
