/*
 * Draws the day's missions, measures their progress and pays them out. GenNewMissions picks a row
 * from each pool and freezes its awards in a new entry, while the goal is still read from the
 * table through FindRow. ClaimAwards looks the mission up in today's record, marks it as claimed,
 * raises the events, pays and then saves.
 */
#include "progression/model/DailyMissionUserDataArgs.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/RandomPicks.h"
#include "data/daily/DailyUserData.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/DMTypeCfgs.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/ProgressionRedDots.h"
#include "ui/reddot/ReddotMgr.h"

REGISTER_DAILY_PART(DailyMissionUserDataArgs, 10)

DailyMissionUserDatasArgs::DailyMissionUserDatasArgs(const std::string& missionId) {
  ID = missionId;
  const auto row = FindRow();
  // Without a row the entry keeps its id but has no awards.
  if (!row) return;
  for (const GoodsItem& award : row->Awards) m_AwardD[award.GetGoodsID()] = award.GetGoodsCount();
}

Shared<DailyMissionCfgsItem> DailyMissionUserDatasArgs::FindRow() const {
  const auto row = GameDataMgr::DMTypeCfgs()->GetDailyMissionCfg(ID);
  if (!row) Log::e("NullMissionData Error " + ID);
  return row;
}

std::vector<GoodsItem> DailyMissionUserDatasArgs::GetAwards() const {
  std::vector<GoodsItem> awards;
  for (const auto& [goodsId, count] : m_AwardD) awards.emplace_back(goodsId, count);
  return awards;
}

float DailyMissionUserDatasArgs::GetProgress() const {
  const auto row = FindRow();
  if (!row) return 0;
  const int64_t target = row->GetTarget();
  // A target of 0 counts as done, which also avoids a division by zero. The result is not capped:
  // a value of 6 against a target of 4 gives 1.5.
  return target == 0 ? 1 : static_cast<float>(ProgressValue) / static_cast<float>(target);
}

bool DailyMissionUserDatasArgs::CheckProgress() {
  // Once the target was met the table is no longer asked, so raising the target later cannot take
  // the completion back.
  if (HasMeetCondition) return true;
  const auto row = FindRow();
  HasMeetCondition = row && ProgressValue >= row->GetTarget();
  return HasMeetCondition;
}

bool DailyMissionUserDatasArgs::ClaimAwards() {
  // A cell may still hold yesterday's entry; only today's can be claimed.
  const auto today = GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>();
  const auto mission = today->FindMission(ID);
  // The claim is marked before any event goes out, so a listener that tries to claim the same
  // mission again is refused.
  if (!mission || !mission->TryMarkClaimed(mission->CheckProgress())) return false;

  MEventCentre::Broadcast(MEventType::OnMissionClaimAwardArgs, OnCommonStringArgs{ID});
  if (GameDataMgr::DMTypeCfgs()->CheckMissionTypeIsCompleteAllMission(ID)) {
    // The counter rises before its event, so a goal that re-reads it on the event already sees
    // this claim.
    ActionCondDataHelper::totalCompleteAllDailyMissionCount.Add();
    MEventCentre::Broadcast(MEventType::OnCompleteAllDailyMission_NoArgs);
  }
  // The awards come from today's entry, not from this object, which may be an older one with the
  // same id.
  PayAwards(mission->GetAwards());
  today->Save();
  if (const auto pool = GameDataMgr::DMTypeCfgs()->GetConfig(FindRow()->FID))
    MStatistics::OnCompleteTask_Daily(pool->Type);
  return true;
}

void DailyMissionUserDataArgs::GenNewMissions() {
  ReddotMgr::Instance()->ClearKey(RedDotTypes::Mission_Task_Complete);
  _ExcuteMissions.clear();

  std::set<std::string> usedKinds;
  for (const auto& pool : GameDataMgr::DMTypeCfgs()->datas) {
    auto candidates = pool->GetUnlockAndValidMission();
    // Pools are served in table order, so an earlier pool takes its action kind away from the
    // later ones. If the first draws EarnMoney, the second loses its EarnMoney missions and is
    // skipped when it has no others.
    std::erase_if(candidates, [&](const auto& mission) { return usedKinds.contains(mission->ActionType); });
    if (candidates.empty()) {
      Log::i("每日任务中类型id为:" + pool->ID + "的任务池没有满足条件且与现有类型不重复的每日任务可生成");
      continue;
    }
    const auto mission = _GetRandElementByWeight(candidates);
    _ExcuteMissions[mission->ID] = MakeShared<DailyMissionUserDatasArgs>(mission->ID);
    usedKinds.insert(mission->ActionType);
    Log::i("每日必出任务生成 ID=" + mission->ID);
  }

  Log::i("生成新的每日任务");
  Save();
  // Sent last, so listeners that read the record find the complete new draw.
  MEventCentre::Broadcast(MEventType::OnDailyMissionResetArgs, OnDailyMissionResetArgs{this});
}

std::vector<Shared<DailyMissionUserDatasArgs>> DailyMissionUserDataArgs::GetMissions() const {
  const auto table = GameDataMgr::DMTypeCfgs();
  std::vector<Shared<DailyMissionUserDatasArgs>> missions;
  for (const auto& [id, mission] : _ExcuteMissions) {
    if (!table->GetDailyMissionCfg(id)) continue;
    missions.insert(table->CheckMissionTypeIsCompleteAllMission(id) ? missions.begin() : missions.end(), mission);
  }
  return missions;
}

Shared<DailyMissionUserDatasArgs> DailyMissionUserDataArgs::FindMission(const std::string& missionId) const {
  return _TryGetValueSafely(_ExcuteMissions, missionId);
}
