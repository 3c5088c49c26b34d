/*
 * Orders the day's missions, fills a cell for each, and builds the list again on progress events
 * and after a claim. A cell claims through its mission entry and then calls back to the group, or
 * closes the mission popup and jumps to where the mission is done. The group listens for progress
 * only while it is enabled.
 */
#include "progression/screens/Group_DailyMission.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/daily/DailyUserData.h"
#include "engine/ui/Slider.h"
#include "progression/model/DMTypeCfgs.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/observers/BaseActionConditionObsever.h"
#include "progression/screens/Pop_Mission.h"
#include "ui/Widgets.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/screens/PopMgr.h"

REGISTER(Group_DailyMission)
REGISTER(Sol_DailyMission)

std::vector<Shared<DailyMissionUserDatasArgs>> Group_DailyMission::ListMissions() {
  auto missions = GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->GetMissions();
  // The partitions below start at begin() + 1, which does not exist in an empty list.
  if (missions.empty()) return missions;
  // The first pass moves claimed missions to the back and returns where they begin; the second
  // brings completed ones forward within the rest. From A, B claimed, C running, D complete, the
  // passes give A C D B and then A D C B. Both are stable, so equals keep their order.
  const auto claimed = std::stable_partition(missions.begin() + 1, missions.end(),
                                             [](const auto& mission) { return !mission->HasClaimAward; });
  std::stable_partition(missions.begin() + 1, claimed, [](const auto& mission) { return mission->CheckProgress(); });
  return missions;
}

void Group_DailyMission::Init() {
  m_MissionDataL = ListMissions();
  m_Scrr_DailyMisssion->Show<Sol_DailyMission>(
      static_cast<int>(m_MissionDataL.size()),
      Bind(this, [this](Sol_DailyMission& cell, int index) { cell.Init(this, m_MissionDataL.at(index)); }));
}

void Group_DailyMission::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnDMUpdateROPArgs, Bind(this, &Self::OnProgress));
}

void Group_DailyMission::OnDisabled() { MEventCentre::RemoveListener(this); }

void Sol_DailyMission::Init(const Ref<Group_DailyMission>& group, const Shared<DailyMissionUserDatasArgs>& mission) {
  SetOnClick(m_UIBtn_Get, Bind(this, &Sol_DailyMission::Claim));
  SetOnClick(m_UIBtn_Go, Bind(this, &Sol_DailyMission::Go));
  const auto table = GameDataMgr::DMTypeCfgs();
  m_GroupDailyMission = group;
  m_MissionData = mission;
  m_MissionCfg = table->GetDailyMissionCfg(mission->ID);

  const bool isComplete = mission->CheckProgress();
  GetComponent<KVImage>()->color =
      table->CheckMissionTypeIsCompleteAllMission(mission->ID) ? m_CompleteAllMissionColor : m_NormalMissionColor;
  m_KVTxt_Name->SetText(BaseActionConditionObsever::ConvertToString(*m_MissionCfg, m_MissionCfg->NameID));
  ShowProgress(*m_MissionCfg, *mission, isComplete);
  ShowAwards(mission->GetAwards());
  // The jump is offered only while the mission is unfinished and its row has somewhere to go.
  m_UIBtn_Go->SetActive(!isComplete && m_MissionCfg->CheckCanJump());
}

void Sol_DailyMission::Claim() {
  // Claimed before the group lists again, so that the mission sorts with the claimed ones.
  m_MissionData->ClaimAwards();
  m_GroupDailyMission->OnClaimDailyMissionAwards();
}

void Sol_DailyMission::Go() {
  // Checked before the popup closes, so a mission without a jump leaves the popup open.
  if (!m_MissionCfg->CheckCanJump()) return;
  // Left open, the popup would cover the place that the jump leads to.
  if (const auto popup = PopMgr::Instance()->Find<Pop_Mission>()) popup->Close();
  JumpHelper::Jump(*m_MissionCfg);
}
