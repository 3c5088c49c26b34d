/*
 * Puts a hired assistant to work: the id leads to a config row, the row's job to an FSM state, and
 * the spawned node gets a start position and that state. BringFirstOf only picks an id for a job
 * and passes it to Bring, so the hiring check stays in one place.
 */
#include "hall/scene/hall/HallStaff.h"

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/nodes/AssistantNode.h"
#include "hall/model/AssistantUserData.h"
#include "hall/scene/hall/View_Hall.h"

EAssistantFSMID HallStaff::WorkStateOf(EAssistantJob job) {
  using enum EAssistantFSMID;
  // In the order of EAssistantJob.
  constexpr std::array kStates{WorkSignDesk, WorkSecurity, WorkCleaner, WorkCounter, WorkPublicity,
                               WorkFood,     WorkDrink,    WorkEquip,   WorkCashier};
  // A value past the ninth entry is rejected by at() instead of read out of bounds, so a new job
  // needs its state at the matching position.
  return kStates.at(static_cast<size_t>(job));
}

std::optional<EAssistantJob> HallStaff::JobOf(const std::string& assistantId) {
  const auto row = GameDataMgr::AssistantCfgs()->GetConfig(assistantId);
  return row ? ParseEnum<EAssistantJob>(row->Job) : std::nullopt;
}

Ref<AssistantNode> HallStaff::Bring(const std::string& assistantId, const Ref<Node>& point) {
  const auto job = JobOf(assistantId);
  // A target level below 1 counts as not hired.
  if (!job || GameDataMgr::_AssistantUserData()->GetTargetLevel(assistantId) < 1) return nullptr;
  const auto spawned = GameFactoryMgr::AssistantFactory->SpawnAssistantNode(assistantId, EGameView::View_Hall);
  if (!spawned) return nullptr;
  spawned->ins->SetTargetStartPos(point->Position(), point->GetComponentInParent<View_Hall>()->characterContent());
  spawned->ins->assistantFsmSystem->SetState(WorkStateOf(*job));
  return spawned->ins;
}

Ref<AssistantNode> HallStaff::BringFirstOf(EAssistantJob job, const Ref<Node>& point) {
  const auto rows = GameDataMgr::AssistantCfgs()->GetAssistantCfgByJob(job);
  return rows.empty() ? nullptr : Bring(rows.front()->ID, point);
}
