/*
 * Brings roving staff and shopping customers in at the door. Init puts the hired staff of each
 * roving job to work and starts a routine that counts down the frames' time and tries to spawn a
 * customer whenever it runs out. While enabled, the entry also answers level changes of
 * assistants, which take the same SpawnAssistant path as at the start.
 */
#include "hall/scene/hall/Slot_ViewHall_Entry.h"

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/GameSettings.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/hall/HallStaff.h"

REGISTER(Slot_ViewHall_Entry)

namespace {
// The other jobs have a post, and are brought by its place.
constexpr EAssistantJob kRovingJobs[] = {EAssistantJob::Salesman, EAssistantJob::Cashier, EAssistantJob::Cleaner,
                                         EAssistantJob::Security};
}  // namespace

void Slot_ViewHall_Entry::Init() {
  for (const EAssistantJob job : kRovingJobs) SpawnAssistant(job);
  nowSpawnCustomer3CD = spawnCus3TypeInr();
  StartRoutine("SpawnCus", SpawnCus());
}

void Slot_ViewHall_Entry::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnAssistantLvChangeArgs,
                            Bind(this, &Slot_ViewHall_Entry::OnAssistantLvChange));
}

void Slot_ViewHall_Entry::OnDisabled() { MEventCentre::RemoveListener(this); }

void Slot_ViewHall_Entry::OnAssistantLvChange(const OnCommonStringArgs& assistant) {
  // An id that yields no job, or a job outside kRovingJobs, is ignored here.
  const auto job = HallStaff::JobOf(assistant.msg);
  if (job && std::ranges::count(kRovingJobs, *job) > 0) SpawnAssistant(assistant.msg);
}

void Slot_ViewHall_Entry::SpawnAssistant(EAssistantJob job) {
  for (const auto& saved : GameDataMgr::_AssistantUserData()->GetAssistantDatasByJob(job)) SpawnAssistant(saved->id);
}

void Slot_ViewHall_Entry::SpawnAssistant(const std::string& assistantId) {
  const auto present = GameFactoryMgr::AssistantFactory->GetAssistantNodeByCfgID(assistantId);
  if (!present) {
    HallStaff::Bring(assistantId, m_EntryPoint);
  } else if (const auto job = HallStaff::JobOf(assistantId)) {
    // Somebody already present is moved to the job's work state instead of being brought again.
    // The name test keeps the state of a working assistant from being set afresh.
    const EAssistantFSMID work = HallStaff::WorkStateOf(*job);
    const auto& machine = present->ins->assistantFsmSystem;
    if (!machine->NowStateIsName(EnumName(work))) machine->SetState(work);
  }
}

float Slot_ViewHall_Entry::spawnCus3TypeInr() const {
  const auto effects = GameDataMgr::_AffectUserData();
  // With a base interval of 10 and a reduction of 3, a customer is due every 7 seconds. Without
  // effect data the reduction counts as 0.
  return ToFloat(Tuning<HallTuning>()->NatuCusCostIntv) -
         static_cast<float>(effects ? effects->subNatureConsumCusIntv() : 0);
}

Routine Slot_ViewHall_Entry::SpawnCus() {
  while (true) {
    // Waiting comes before the pause test, so a paused pass gives up the frame too; otherwise the
    // loop would spin without yielding.
    co_await NextFrame();
    if (IsPause) continue;
    nowSpawnCustomer3CD -= Time::DeltaTime();
    if (nowSpawnCustomer3CD > 0) continue;
    // The interval is read afresh, so a changed effect counts from the next countdown. The reset
    // precedes the draw, so a draw that finds nobody also waits a full interval.
    nowSpawnCustomer3CD = spawnCus3TypeInr();
    RandomSpawnCustomer();
  }
}

void Slot_ViewHall_Entry::RandomSpawnCustomer() {
  if (const auto row = GameDataMgr::_CustomerUserData()->RandomGetAUnlockCus()) {
    GameFactoryMgr::CustomerFactory->SpawnCustomer_Hall(row->ID);
  } else {
    Log::i("Slot_ViewMain_SpawnCharacter", "当前没有满足来访条件的顾客");
  }
}
