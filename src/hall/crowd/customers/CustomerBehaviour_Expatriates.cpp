/*
 * Places a visitor at the expatriates point and offers the job which that point holds. Accepting,
 * completing, refusing and finding no job end in LeaveHall. It tells the point that the visitor is
 * gone before the walk to the exit begins.
 */
#include "hall/crowd/customers/CustomerBehaviour_Expatriates.h"

#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "hall/scene/hall/Slot_ViewHall_OtherPoints.h"
#include "progression/model/ExpatriatesCfgs.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/SpecialMissionCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"

REGISTER(CustomerBehaviour_Expatriates)

namespace {

bool IsUnderWay(const Shared<ExpatriatesUserInfo>& job) {
  return job->m_Status == EExpatriatesStatus::Excute || job->m_Status == EExpatriatesStatus::CanComplete;
}

}  // namespace

void CustomerBehaviour_Expatriates::OnEnter() {
  expatriates = Slot_ViewHall_OtherPoints::Find()->expatriates();
  WaitAt(expatriates->expatriatesPoint());
}

void CustomerBehaviour_Expatriates::OpenOffer() {
  const Shared<ExpatriatesUserInfo> job = expatriates->expatriatesUserInfo;
  if (!job) return LeaveHall();
  // Jobs that are neither running nor ready to complete take up no room. With a limit of 2, one
  // such job leaves room for another; two turn the visitor away before the offer opens.
  if (std::ranges::count_if(Missions()->excuteExpatriatesL(), &IsUnderWay) >=
      Tuning<ProgressionTuning>()->ExpatriatesLimit) {
    return RefuseForWantOfRoom();
  }
  const std::string& role = GameDataMgr::ExpatriatesCfgs()->GetConfig(job->m_CusId)->RoleID;
  // The last list, the goods asked for, is empty: this job only gives awards.
  const Pop_SpMissionGetOpenArgs offer{role, job->m_MissionCfgId, job->m_MissionCfgId, ToGoodsList(job->m_AwardD), {}};
  ProgressionService::OfferSpecialMission(
      offer, Answers(Bind(this, &Self::OnAccept), Bind(this, &Self::OnRefuse), Bind(this, [this] { OnComplete(); })));
}

void CustomerBehaviour_Expatriates::OnAccept() {
  m_Customer->emojiBubbleNode()->ShowGoodBubble();
  Missions()->AcceptNowExpatriates();
  LeaveHall();
}

void CustomerBehaviour_Expatriates::OnComplete() {
  Missions()->CompleteExpatriates(expatriates->expatriatesUserInfo->m_MissionId);
  LeaveHall();
}

void CustomerBehaviour_Expatriates::OnRefuse() {
  m_Customer->emojiBubbleNode()->ShowAngryBubble();
  // Read before RefuseNowExpatriates, while the job is still the current one. Without a job or its
  // mission the visitor leaves with no grumble.
  const Shared<ExpatriatesUserInfo> job = expatriates->expatriatesUserInfo;
  const auto mission = job ? GameDataMgr::SpecialMissionCfgs()->GetConfig(job->m_MissionCfgId) : nullptr;
  if (mission) Grumble(mission->ID, mission->DenChats, "特殊任务");
  Missions()->RefuseNowExpatriates();
  LeaveHall();
}

void CustomerBehaviour_Expatriates::LeaveHall() {
  expatriates->OnExpatriatesRoleLeave();
  LeaveByExit();
}
