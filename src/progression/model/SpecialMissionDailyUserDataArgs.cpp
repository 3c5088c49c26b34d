/*
 * Keeps the day's schedule of visitors and carries jobs and entrusts from offer to payout. A due
 * time is drawn from the tuning's intervals, at an entry chosen by how many offers the day has
 * seen. A generated job waits in the list until the player accepts or refuses it, and only that
 * answer draws the time of the next visitor. Completion takes the mission off the list, gives the
 * awards fixed at the offer, and then counts and broadcasts it. Changes to the schedule and the
 * lists end in Save.
 */
#include "progression/model/SpecialMissionDailyUserDataArgs.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/RandomPicks.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/conditions/ConditionHelper.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/AwardTip.h"
#include "data/goods/Purse.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/ExpatriatesCfgs.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/SpecialMissionCfgs.h"

REGISTER_DAILY_PART(SpecialMissionDailyUserDataArgs, 30)

namespace {

// A time drawn from the "min:max" seconds at `index`; the last entry serves for all later ones.
int64_t DrawNextTime(const std::vector<std::string>& intervals, int index) {
  const int64_t now = TimeHelper::GetServerTime();
  const auto bounds = SplitText(TextAtOrLast(intervals, std::max(index, 0)), ':');
  // An entry without two bounds makes the next visitor due at once.
  if (bounds.size() < 2) return now;
  const int64_t first = ToInt(bounds[0]);
  const int64_t second = ToInt(bounds[1]);
  // The bounds may stand in either order, and the + 1 lets the larger one be drawn too: "60:30"
  // gives a wait of 30 to 60 seconds.
  return now + Random::Range(std::min(first, second), std::max(first, second) + 1);
}

// The longest wait that DrawNextTime can draw from the intervals.
int64_t LongestWait(const std::vector<std::string>& intervals) {
  int64_t longest = 0;
  for (const std::string& interval : intervals) {
    for (const std::string& bound : SplitText(interval, ':')) longest = std::max<int64_t>(longest, ToInt(bound));
  }
  return longest;
}

bool Pay(const std::vector<GoodsItem>& goods) { return Purse::Pay(goods).paid; }

// Both counters go up before the broadcasts, so listeners that check a condition on them see this
// mission included.
void AnnounceCompletion(const SpecialMissionInfo& mission, const ActionCounter<int>& counter, const EventOf<>& event) {
  counter.Add();
  ActionCondDataHelper::totalCompleteSpMissionCount.Add();
  MEventCentre::Broadcast(event);
  MEventCentre::Broadcast(MEventType::OnSpecialMissionCompleteArgs, OnCommonStringArgs{mission.GetRedDotTag()});
}

}  // namespace

void SpecialMissionDailyUserDataArgs::KeepTimesBehind(BaseUserData& record, int64_t now) {
  const auto tuning = Tuning<ProgressionTuning>();
  const std::string part = "_SpecialMissionDailyUserDataArgs.";
  record.KeepBehind(m_NextExpatriatesTime, now, LongestWait(tuning->ExpatriatesIntv), part + "m_NextExpatriatesTime");
  record.KeepBehind(m_NextEntrustTime, now, LongestWait(tuning->EntrustIntv), part + "m_NextEntrustTime");
  record.KeepBehind(m_NextQTEMissionTime, now, LongestWait(tuning->QTEMissionIntv), part + "m_NextQTEMissionTime");
  for (const auto& job : m_ExcuteExpatriatesL) {
    if (!job) continue;
    // A job whose row is gone is allowed no time ahead, so it may end no later than now.
    const auto mission = GameDataMgr::SpecialMissionCfgs()->GetConfig(job->m_MissionCfgId);
    record.KeepBehind(job->m_EndTime, now, mission ? mission->Duration : 0, part + job->m_MissionId + ".m_EndTime");
  }
  for (const auto& entrust : m_ExcuteEntrustL) {
    // An accept time lies in the past by nature, hence the allowance of 0.
    if (entrust) record.KeepBehind(entrust->m_AcceptTime, now, 0, part + entrust->m_MissionId + ".m_AcceptTime");
  }
}

// The counts are cleared before the draws, which pick their interval by them; the other way round,
// the new day would start with yesterday's long waits.
void SpecialMissionDailyUserDataArgs::Reset() {
  m_AreadyApearExpatriatesL.clear();
  m_TodayEntrustShowCount = 0;
  m_TodayQTEMissionShowCount = 0;
  SetNextExpatriatesTime();
  SetNextEntrustTime();
  SetNextQTEMissionTime();
}

// The visitor who has just come is already in the list, hence the - 1: after the first visitor the
// list has 1 entry and interval 0 is used, after the second interval 1. An empty list gives -1,
// which DrawNextTime raises to 0.
void SpecialMissionDailyUserDataArgs::SetNextExpatriatesTime() {
  SetNextExpatriatesTime(DrawNextTime(Tuning<ProgressionTuning>()->ExpatriatesIntv,
                                      static_cast<int>(m_AreadyApearExpatriatesL.size()) - 1));
}

void SpecialMissionDailyUserDataArgs::SetNextEntrustTime() {
  SetNextEntrustTime(DrawNextTime(Tuning<ProgressionTuning>()->EntrustIntv, m_TodayEntrustShowCount));
}

void SpecialMissionDailyUserDataArgs::SetNextQTEMissionTime() {
  SetNextQTEMissionTime(DrawNextTime(Tuning<ProgressionTuning>()->QTEMissionIntv, m_TodayQTEMissionShowCount));
}

void SpecialMissionDailyUserDataArgs::SetNextExpatriatesTime(int64_t time) {
  m_NextExpatriatesTime = time;
  Save();
}

void SpecialMissionDailyUserDataArgs::SetNextEntrustTime(int64_t time) {
  m_NextEntrustTime = time;
  Save();
}

void SpecialMissionDailyUserDataArgs::SetNextQTEMissionTime(int64_t time) {
  m_NextQTEMissionTime = time;
  Save();
}

// Only counts. SetNextEntrustTime reads the count when it draws, so add the offer first if the
// next wait is to take it into account.
void SpecialMissionDailyUserDataArgs::AddTodayEntrustNum(int count) {
  m_TodayEntrustShowCount += count;
  Save();
}

void SpecialMissionDailyUserDataArgs::AddTodayQTENum(int count) {
  m_TodayQTEMissionShowCount += count;
  Save();
}

// The number is not saved and starts from 0 in each run, so it can meet ids of missions loaded
// from the record; the loop steps over those. With "1" and "2" still under way, the first call
// gives "3".
std::string SpecialMissionDailyUserDataArgs::NewMissionId() {
  std::string id;
  do {
    id = std::to_string(++m_LastMissionNumber);
  } while (FindExpatriatesById(id) || FindEntrustById(id));
  return id;
}

Shared<ExpatriatesUserInfo> SpecialMissionDailyUserDataArgs::FindExpatriatesById(const std::string& missionId) const {
  return FindFirst(m_ExcuteExpatriatesL, [&](const auto& job) { return job->m_MissionId == missionId; });
}

Shared<ExpatriatesUserInfo> SpecialMissionDailyUserDataArgs::GetNowWaiteDealExpatriates() const {
  const auto isWaiting = [](const auto& job) { return job->m_Status == EExpatriatesStatus::WaitAccept; };
  // New jobs are appended, so the search from the back finds the latest one.
  const auto latest = std::find_if(m_ExcuteExpatriatesL.rbegin(), m_ExcuteExpatriatesL.rend(), isWaiting);
  return latest == m_ExcuteExpatriatesL.rend() ? nullptr : *latest;
}

// Even a forced call can come up empty, once every visitor has come today.
void SpecialMissionDailyUserDataArgs::GenExpatriates(bool force) {
  const auto candidates = _Where(GameDataMgr::ExpatriatesCfgs()->datas, [&](const auto& row) {
    return !Contains(m_AreadyApearExpatriatesL, row->ID) && (force || ConditionHelper::IsMeetConditions(row->ComeCond));
  });
  // Waiting and accepted jobs both count towards the limit; refused and completed ones have left
  // the list.
  const bool hasRoom = force || std::ssize(m_ExcuteExpatriatesL) < Tuning<ProgressionTuning>()->ExpatriatesLimit;
  if (candidates.empty() || !hasRoom) {
    Log::i("当前没有满足条件的预约任务可生成,开始下一轮预约任务计时");
    // Without a new time the schedule would stay due although nobody came. After a successful
    // offer no time is drawn here; the player's answer does that.
    SetNextExpatriatesTime();
    return;
  }

  const auto visitor = _GetRandElement(candidates);
  m_AreadyApearExpatriatesL.push_back(visitor->ID);
  const std::string missionCfgId = _GetRandElement(visitor->SpMissionIDs);
  const auto mission = GameDataMgr::SpecialMissionCfgs()->GetConfig(missionCfgId);
  // A mission without a row is still offered, but with no awards.
  const GoodsAmounts awards = mission ? ToGoodsAmounts(mission->Awards) : GoodsAmounts();
  m_ExcuteExpatriatesL.push_back(MakeShared<ExpatriatesUserInfo>(visitor->ID, missionCfgId, awards));
  // The job is already in the list, so a listener can fetch it with GetNowWaiteDealExpatriates.
  MEventCentre::Broadcast(MEventType::OnNewExpatriates_NoArgs);
  Save();
}

// The job comes by value because std::erase compares with it while shifting the list; a reference
// to an element of that list could change midway.
void SpecialMissionDailyUserDataArgs::ChangeExpatriatesStatus(Shared<ExpatriatesUserInfo> job,
                                                              EExpatriatesStatus status) {
  if (!job) return;
  job->ChangeStatus(status);
  // ChangeStatus has broadcast by now, so its listeners still found the job in the list.
  if (status == EExpatriatesStatus::Refuse || status == EExpatriatesStatus::Complete)
    std::erase(m_ExcuteExpatriatesL, job);
  Save();
}

void SpecialMissionDailyUserDataArgs::AcceptNowExpatriates() {
  const auto job = GetNowWaiteDealExpatriates();
  if (!job) return;
  // The end time is set before the status changes, so that listeners to the change can read it.
  // Accepted at 1000 with a duration of 600, the job ends at 1600; without a row it ends at once.
  job->m_EndTime = TimeHelper::GetServerTime();
  if (const auto mission = GameDataMgr::SpecialMissionCfgs()->GetConfig(job->m_MissionCfgId)) {
    // The job is taken even when the bag cannot pay.
    Pay(mission->Consume);
    job->m_EndTime += mission->Duration;
  }
  ChangeExpatriatesStatus(job, EExpatriatesStatus::Excute);
  SetNextExpatriatesTime();
}

void SpecialMissionDailyUserDataArgs::RefuseNowExpatriates() {
  const auto job = GetNowWaiteDealExpatriates();
  if (!job) return;
  // The visitor stays among those seen today and does not return before the next reset.
  ChangeExpatriatesStatus(job, EExpatriatesStatus::Refuse);
  SetNextExpatriatesTime();
}

// Checks neither status nor end time: the caller decides when the job is done. The local Shared
// keeps the job alive for the announcement after it has left the list.
void SpecialMissionDailyUserDataArgs::CompleteExpatriates(const std::string& missionId) {
  const auto job = FindExpatriatesById(missionId);
  if (!job) return;
  const auto awards = ToGoodsList(job->m_AwardD);
  AwardHelper::GetAwards(awards);
  ShowAwardTip(awards);
  ChangeExpatriatesStatus(job, EExpatriatesStatus::Complete);
  AnnounceCompletion(*job, ActionCondDataHelper::completeExpatriatesCount, MEventType::OnExpatriatesComplete_NoArgs);
}

Shared<EntrustUserInfo> SpecialMissionDailyUserDataArgs::FindEntrustById(const std::string& missionId) const {
  return FindFirst(m_ExcuteEntrustL, [&](const auto& entrust) { return entrust->m_MissionId == missionId; });
}

// Adding the same entrust again keeps one entry but restarts its accept time.
void SpecialMissionDailyUserDataArgs::AddEntrustMission(const Shared<EntrustUserInfo>& entrust) {
  if (!Contains(m_ExcuteEntrustL, entrust)) m_ExcuteEntrustL.push_back(entrust);
  entrust->SetAcceptTime(TimeHelper::GetServerTime());
  Save();
}

void SpecialMissionDailyUserDataArgs::RemoveEntrustMission(Shared<EntrustUserInfo> entrust) {
  std::erase(m_ExcuteEntrustL, entrust);
  Save();
}

bool SpecialMissionDailyUserDataArgs::CompleteEntrust(Shared<EntrustUserInfo> entrust) {
  // Paying comes first, as the one step that can turn the completion down.
  if (!Pay(ToGoodsList(entrust->m_ConsumeD))) return false;
  // Off the list before any award or event, so that a listener looking it up by id cannot complete
  // it a second time.
  RemoveEntrustMission(entrust);

  const int64_t likability = rewardEntrustLikability ? rewardEntrustLikability(entrust->m_CusId) : 0;
  auto awards = ToGoodsList(entrust->m_AwardD);
  if (AwardHelper::GetAwards(awards)) {
    // The hook has already given the likability, so it joins the list only after GetAwards, for
    // the tip alone.
    if (likability > 0) awards.emplace_back(GoodsID::ID_Goodfeeling, likability);
    ShowAwardTip(awards);
  }
  AnnounceCompletion(*entrust, ActionCondDataHelper::completeEntrustCount, MEventType::OnEntrustComplete_NoArgs);

  // An entrust completed without having been accepted reports a wait of 0, as does one whose
  // accept time lies ahead of the clock.
  const int64_t waited = entrust->m_AcceptTime == 0 ? 0 : TimeHelper::GetServerTime() - entrust->m_AcceptTime;
  MStatistics::OnEntrust_Complete(entrust->m_MissionCfgId, std::max<int64_t>(waited, 0));
  return true;
}

bool SpecialMissionDailyUserDataArgs::CompleteEntrust(const std::string& missionId) {
  const auto entrust = FindEntrustById(missionId);
  return entrust && CompleteEntrust(entrust);
}
