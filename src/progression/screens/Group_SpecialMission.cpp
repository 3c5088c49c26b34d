/*
 * Merges jobs and entrusts into one list, shows each in a cell, and completes them through the
 * daily record. Both kinds are turned into the same description, where an entrust has an end time
 * of 0 and a job an empty cost list, so sorting and buttons put the same two questions to either:
 * is time left, and can the bag pay. A job's cell also runs a countdown that switches the buttons
 * at the end. After a completion the group lists everything again.
 */
#include "progression/screens/Group_SpecialMission.h"

#include "core/ExtendMethods.h"
#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/InBagItemUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/RoleCfgs.h"
#include "progression/model/ExpatriatesCfgs.h"
#include "progression/model/SpecialMissionCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/screens/Pop_SpMissionGet.h"
#include "ui/Widgets.h"
#include "ui/widgets/GlidingBar.h"
#include "ui/widgets/GoodsItemsGroup.h"

REGISTER(Group_SpecialMission)
REGISTER(Sol_SpecialMission)

namespace {

using SpMissionInfo = Group_SpecialMission::SpMissionInfo;
using SpMissionType = Group_SpecialMission::SpMissionType;

Shared<SpecialMissionDailyUserDataArgs> Record() {
  return GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
}

// End time and costs start out empty here. The callers add the one that their kind has.
SpMissionInfo Describe(const SpecialMissionInfo& mission, SpMissionType type) {
  return {type, mission.m_MissionId, mission.m_MissionCfgId, mission.m_CusId, 0, ToGoodsList(mission.m_AwardD), {}};
}

SpMissionInfo DescribeEntrust(const EntrustUserInfo& entrust) {
  SpMissionInfo info = Describe(entrust, SpMissionType::Entrust);
  info.m_ConsumeL = ToGoodsList(entrust.m_ConsumeD);
  const auto customer = GameDataMgr::CustomerCfgs()->GetConfig(entrust.m_CusId);
  if (customer && customer->EntrustLikeability > 0) {
    // The goodwill is not part of the entrust's own awards. It comes from the customer's row and
    // is put in front of them.
    info.m_AwardL.emplace(info.m_AwardL.begin(), GoodsID::ID_Goodfeeling, customer->EntrustLikeability);
  }
  return info;
}

std::string RoleOf(const auto& visitor) { return visitor ? visitor->RoleID : ""; }

}  // namespace

// With an end time of 1000, a server time of 940 gives 60, and 1000 or later gives 0. An entrust's
// end time of 0 therefore never leaves it waiting.
int64_t SpMissionInfo::SecondsLeft() const { return std::max<int64_t>(m_EndTime - TimeHelper::GetServerTime(), 0); }

bool SpMissionInfo::CanPay() const { return GameDataMgr::_InBagItemUserData()->CheckConsum(m_ConsumeL); }

std::vector<SpMissionInfo> Group_SpecialMission::ListMissions() {
  std::vector<SpMissionInfo> missions;
  for (const auto& job : Record()->excuteExpatriatesL()) {
    if (job->m_Status != EExpatriatesStatus::Excute && job->m_Status != EExpatriatesStatus::CanComplete) continue;
    // emplace_back returns the new element, so the end time is set on the entry in the list.
    missions.emplace_back(Describe(*job, SpMissionType::Expatriates)).m_EndTime = job->m_EndTime;
  }
  for (const auto& entrust : Record()->excuteEntrustL()) missions.push_back(DescribeEntrust(*entrust));
  // Jobs were added before entrusts, and the stable partition keeps that order in both halves. A
  // running job, a finished job, an affordable entrust and an unaffordable one come out as
  // finished job, affordable entrust, running job, unaffordable entrust.
  std::stable_partition(missions.begin(), missions.end(),
                        [](const SpMissionInfo& mission) { return mission.SecondsLeft() == 0 && mission.CanPay(); });
  return missions;
}

void Group_SpecialMission::Init() {
  m_Missions = ListMissions();
  m_Tran_Empty->SetActive(m_Missions.empty());
  m_TV_SpecialMission->Show<Sol_SpecialMission>(
      static_cast<int>(m_Missions.size()),
      Bind(this, [this](Sol_SpecialMission& cell, int index) { cell.Init(this, m_Missions.at(index)); }));
}

void Sol_SpecialMission::Init(const Ref<Group_SpecialMission>& group, const SpMissionInfo& mission) {
  SetOnClick(m_UIBtn_Get, Bind(this, &Sol_SpecialMission::Complete));
  m_Group = group;
  m_Mission = mission;
  m_Cfg = GameDataMgr::SpecialMissionCfgs()->GetConfig(mission.m_MissionCfgId);

  ShowVisitor();
  m_Costs->SetActive(!mission.m_ConsumeL.empty());
  m_Costs->SetConsume(mission.m_ConsumeL);
  m_Awards->SetActive(!mission.m_AwardL.empty());
  ShowSpecialMissionAwards(*m_Awards, mission.m_AwardL, IsEntrust());

  // A cell can be given another mission, so the countdown of the previous one stops before a new
  // one starts. Otherwise both loops would update the same timer.
  m_Countdown.Stop();
  m_TimerBar->Reset();
  m_TimerBar->SetActive(!IsEntrust());
  if (!IsEntrust()) m_Countdown = StartRoutine(LoopTimeCheck());
  ShowButtons();
}

void Sol_SpecialMission::ShowVisitor() {
  const std::string& id = m_Mission.m_CusId;
  // The same id field points into different tables: customers for an entrust, expatriates for a
  // job. If no role is found, the picture is hidden.
  const auto role =
      GameDataMgr::RoleCfgs()->GetConfig(IsEntrust() ? RoleOf(GameDataMgr::CustomerCfgs()->GetConfig(id))
                                                     : RoleOf(GameDataMgr::ExpatriatesCfgs()->GetConfig(id)));
  m_KVImg_Role->SetActive(role != nullptr);
  if (role) LoadSpriteAsync(m_KVImg_Role, ABNames::character, role->IconRes);
  m_KVTxt_Name->SetText(m_Cfg ? _ToLanguage(m_Cfg->NameID) : "");
  m_KVTxt_Des->SetText(m_Cfg ? _ToLanguage(m_Cfg->DesID) : "");
}

void Sol_SpecialMission::ShowTimer() {
  const int64_t left = m_Mission.SecondsLeft();
  // Without a config row the time left serves as the full duration. The floor of 1 keeps the total
  // above zero even when no time is left.
  m_TimerBar->Advance(left, std::max<int64_t>(m_Cfg ? m_Cfg->Duration : left, 1));
  m_Tran_TimerIcon->SetActive(left > 0);
  m_KVTxt_Timer->SetText(left > 0 ? Tools::FormatTime1(left, true) : _ToLanguage("Pop_Mission_1013"));
}

void Sol_SpecialMission::ShowButtons() {
  // Exactly one of the three buttons shows. Missing goods take precedence over a running timer,
  // and the claim needs both goods and an elapsed time.
  const bool canPay = m_Mission.CanPay(), isRunning = m_Mission.SecondsLeft() > 0;
  m_UIBtn_NotEnough->SetActive(!canPay);
  m_UIBtn_Ing->SetActive(canPay && isRunning);
  m_UIBtn_Get->SetActive(canPay && !isRunning);
}

Routine Sol_SpecialMission::LoopTimeCheck() {
  // The timer is drawn before the first wait and after each one, so the finished state appears
  // before the buttons change. A job already over skips the waiting.
  for (ShowTimer(); m_Mission.SecondsLeft() > 0; ShowTimer()) co_await WaitSeconds(1);
  ShowButtons();
}

void Sol_SpecialMission::Complete() {
  if (IsEntrust()) {
    Record()->CompleteEntrust(m_Mission.m_MissionId);
  } else {
    Record()->CompleteExpatriates(m_Mission.m_MissionId);
  }
  // Listed again only after the record has handled the completion, since the list is built from
  // that record.
  m_Group->Init();
}
