/*
 * Keeps each assistant's level, new mark and waiting time, creating an entry at level 0 the first
 * time it is asked for. UpLvAssistant is the centre: it stores the level, starts the wait, applies
 * the level's effects and then tells the rest of the game. After loading, the new mark serves as a
 * second copy of the level for checking it.
 */
#include "hall/model/AssistantUserData.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/effects/AffectHelper.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/HallEvents.h"
#include "hall/model/NewMark.h"
#include "platform/analytics/MStatistics.h"

REGISTER_RECORD(AssistantUserData, 90)

int64_t AssistantUserDataArgs::SenioritySecondsLeft() const {
  // An end time of 1000 leaves 60 seconds at 940 and 0 at 1100.
  return std::max<int64_t>(0, seniorityEndTime - TimeHelper::GetServerTime());
}

void AssistantUserDataArgs::ShowNew() {
  isLvNew = NewMark::Unseen(lv);
  GameDataMgr::_AssistantUserData()->SaveData();
}

void AssistantUserDataArgs::ClearNew() {
  // While the wait lasts the red dot is still hidden, so clearing the mark now would mean it never
  // shows.
  if (TimeHelper::GetServerTime() < seniorityEndTime) return;
  isLvNew = NewMark::Seen(lv);
  GameDataMgr::_AssistantUserData()->SaveData();
}

bool AssistantUserDataArgs::IsShowRedDot() const {
  // The mark must match the current level; one left from another level doesn't count.
  return isLvNew == NewMark::Unseen(lv) && TimeHelper::GetServerTime() >= seniorityEndTime;
}

void AssistantUserData::ClampLoaded() {
  for (const auto& [id, assistant] : m_AssistantDataD) {
    const auto row = assistant ? GameDataMgr::AssistantCfgs()->GetConfig(id) : nullptr;
    if (!row) continue;
    const int64_t most = row->GetMaxLv();
    const std::optional<int64_t> marked = ParseInteger(assistant->isLvNew.substr(0, assistant->isLvNew.find(',')));
    // A mark is believed only if its number is within 0 and the highest level and NewMark accepts
    // it. With a highest level of 10, a level of 500 beside a valid mark for 3 becomes 3.
    const bool markFits = marked && *marked >= 0 && *marked <= most && NewMark::IsFor(assistant->isLvNew, *marked);
    if (markFits && *marked != assistant->lv) {
      NoteClamped(id + ".lv", fmt::format("{} disagrees with its mark and becomes {}", assistant->lv, *marked));
      assistant->lv = *marked;
    }
    KeepWithin(assistant->lv, 0, most, id + ".lv");
  }
}

Shared<AssistantUserDataArgs> AssistantUserData::GetAssistantData(const std::string& id) {
  if (!m_AssistantDataD.contains(id)) UpLvAssistant(id, 0);
  return m_AssistantDataD.at(id);
}

std::vector<Shared<AssistantUserDataArgs>> AssistantUserData::GetAssistantDatasByJob(EAssistantJob job) {
  std::vector<Shared<AssistantUserDataArgs>> entries;
  for (const auto& row : GameDataMgr::AssistantCfgs()->GetAssistantCfgByJob(job))
    entries.push_back(GetAssistantData(row->ID));
  return entries;
}

int64_t AssistantUserData::GetTargetLevel(const std::string& id) { return GetAssistantData(id)->lv; }

int AssistantUserData::GetRecruitAssAmount() const {
  const auto isRecruited = [](const auto& entry) { return entry.second->lv > 0; };
  return static_cast<int>(std::count_if(m_AssistantDataD.begin(), m_AssistantDataD.end(), isRecruited));
}

void AssistantUserData::UpLvAssistant(const std::string& id, int64_t level) {
  // Read before the effects are applied, or the gain shown at the end would miss them.
  const int64_t scoreBefore = GameDataMgr::_AffectUserData()->mainTAScore();

  // The entry must exist before SetSeniorityEndTime runs, since that calls GetAssistantData, which
  // would call back here for a missing id. An existing entry is kept.
  const auto entry = m_AssistantDataD.try_emplace(id, MakeShared<AssistantUserDataArgs>()).first->second;
  entry->id = id;
  entry->lv = level;
  // Follows the level because the mark is built from it.
  entry->ShowNew();
  if (level > 0) MStatistics::OnBuy_Employee(id, level);

  const auto row = GameDataMgr::AssistantCfgs()->GetConfig(id);
  if (!row) {
    Log::e("AssistantUserData", "未查询到id为:" + id + "的店员配置数据");
  } else if (const auto levelRow = row->GetTagrtLvCfg(level)) {
    SetSeniorityEndTime(id, TimeHelper::GetServerTime() + levelRow->Seniority);
    // Only this level's effects are applied; those of earlier levels are already in the totals.
    AffectHelper::TriggerAffect(levelRow->Affects);
  }

  MEventCentre::Broadcast(MEventType::OnAssistantLvChangeArgs, OnCommonStringArgs{id});
  SaveData();
  GameDataMgr::_AffectUserData()->ShowMainScoreGainSince(scoreBefore);
}

void AssistantUserData::KeepTimesBehind(int64_t now) {
  for (const auto& [id, entry] : m_AssistantDataD) {
    if (!entry) continue;
    const auto row = GameDataMgr::AssistantCfgs()->GetConfig(id);
    const auto levelRow = row ? row->GetTagrtLvCfg(entry->lv) : nullptr;
    KeepBehind(entry->seniorityEndTime, now, levelRow ? levelRow->Seniority : 0, id + ".seniorityEndTime");
  }
}

void AssistantUserData::SetSeniorityEndTime(const std::string& id, int64_t endTime) {
  GetAssistantData(id)->seniorityEndTime = endTime;
  SaveData();
  if (onSeniorityStarted) onSeniorityStarted(id);
}
