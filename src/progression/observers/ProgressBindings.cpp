/*
 * Writes the progress of goals into the saved entries of achievements, daily missions, mails,
 * news, stories and the tutorial mission. AddProgress turns a step into a new total and hands it
 * to SetProgress, which stores it, announces it or releases what the goal earns, and saves. Apart
 * from the daily missions, the bindings use their entry without a null check, so they depend on it
 * being loaded; FindGoal yields no goal without one.
 */
#include "progression/observers/ProgressBindings.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/daily/DailyUserData.h"
#include "progression/model/ProgressionEvents.h"

Shared<AchievementCfgsItem> ACHVObseverSimple::FindRow() const {
  return GameDataMgr::AchievementCfgs()->GetConfig(_ObserveID());
}

Shared<AchievementUserDataArgs> ACHVObseverSimple::GetLocalData() const {
  return FindIn(GameDataMgr::_AchievementUserData());
}

void ACHVObseverSimple::SetProgress(int64_t value) {
  const auto achievement = GetLocalData();
  // The comparison uses the value before the cap. A reached goal gets a step of 0 from AddProgress
  // and ends here, but setting 12 on a goal at its target of 10 stores 10 again, broadcasts and
  // saves.
  if (value == achievement->ProgressValue) return;
  achievement->ProgressValue = std::min(value, Target());
  MEventCentre::Broadcast(MEventType::OnAchievementProgressUpdateArgs,
                          OnAchievementProgressUpdateArgs{_ObserveID(), CheckProgress()});
  GameDataMgr::_AchievementUserData()->SaveData();
}

Shared<DailyMissionCfgsItem> DMObseverSimple::FindRow() const {
  return GameDataMgr::DMTypeCfgs()->GetDailyMissionCfg(_ObserveID());
}

Shared<DailyMissionUserDatasArgs> DMObseverSimple::GetLocalData() const {
  return GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->FindMission(_ObserveID());
}

Shared<DailyMissionUserDatasArgs> DMObseverSimple::MissionOrLog() const {
  const auto mission = GetLocalData();
  if (!mission) Log::i("ObserveID=" + _ObserveID() + " 无Localdata");
  return mission;
}

// A mission that is gone from the day's record counts as not reached.
bool DMObseverSimple::CheckProgress() {
  const auto mission = MissionOrLog();
  return mission && mission->CheckProgress();
}

// Adds the step even to a reached mission and leaves the cap to SetProgress: at 5 of 5, a step of
// 1 asks for 6, stays at 5, and is announced but not saved.
void DMObseverSimple::AddProgress(int64_t delta) {
  if (const auto mission = MissionOrLog()) SetProgress(mission->ProgressValue + delta);
}

void DMObseverSimple::SetProgress(int64_t value) {
  const auto mission = MissionOrLog();
  if (!mission || value == mission->ProgressValue) return;
  // A mission at its target stays there: the record is saved only when that changes it.
  const int64_t before = std::exchange(mission->ProgressValue, std::min(value, Target()));
  MEventCentre::Broadcast(MEventType::OnDMUpdateROPArgs, OnDMUpdateROPArgs{_ObserveID(), CheckProgress()});
  if (mission->ProgressValue != before) GameDataMgr::_DailyUserData()->SaveData();
}

Shared<MailboxCfgsItem> MailObseverSimple::FindRow() const {
  return GameDataMgr::MailboxCfgs()->GetConfig(_ObserveID());
}

Shared<MailUserDataArgs> MailObseverSimple::GetLocalData() const { return FindIn(GameDataMgr::_MailBoxUserData()); }

void MailObseverSimple::SetProgress(int64_t value) {
  const auto goal = GetLocalData();
  // Once the limit of sent mails is used up, progress is no longer stored.
  if (goal->m_SendCount >= GetConfig()->Limit) return;
  goal->m_ProgressValue = std::min(value, Target());
  // Sending starts the goal over. With a target of 3, a value of 3 sends the mail and returns
  // progress to 0; a value of 5 is capped to 3 first, so the surplus is not carried into the next
  // round.
  if (CheckProgress()) {
    goal->AddSendCount(1);
    GameDataMgr::_MailBoxUserData()->SendMail(goal->m_CfgID);
    goal->m_ProgressValue = 0;
  }
  GameDataMgr::_MailBoxUserData()->SaveData();
}

Shared<NewsTabloidCfgsItem> NewsTabloidObseverSimple::FindRow() const {
  return GameDataMgr::NewsTabloidCfgs()->GetConfig(_ObserveID());
}

Shared<NewsTabloidUserDataArgs> NewsTabloidObseverSimple::GetLocalData() const {
  return FindIn(GameDataMgr::_NewsTabloidUserData());
}

void NewsTabloidObseverSimple::SetProgress(int64_t value) {
  const auto news = GetLocalData();
  if (news->m_IsShow || news->m_IsFullShowActionCond) return;
  news->m_ProgressValue = std::min(value, Target());
  // The flag is saved with the entry, so a page released but not yet shown can be queued again at
  // the observer's next set-up.
  if (CheckProgress()) news->SetIsFullShowActionCond(true);
  GameDataMgr::_NewsTabloidUserData()->SaveData();
}

Shared<StoryChatCfgsItem> StoryChatObseverSimple::FindRow() const {
  return GameDataMgr::StoryChatCfgs()->GetConfig(_ObserveID());
}

Shared<StoryChatUserDataArgs> StoryChatObseverSimple::GetLocalData() const {
  return FindIn(GameDataMgr::_StoryChatUserData());
}

void StoryChatObseverSimple::SetProgress(int64_t value) {
  const auto story = GetLocalData();
  // A story that has reached its goal stops here, which keeps it from being queued twice.
  if (CheckProgress() || value == story->m_ProgressValue) return;
  story->m_ProgressValue = std::min(value, Target());
  if (story->m_ProgressValue >= Target()) {
    // Queued before the broadcast, so listeners run when the story has already been added.
    GameDataMgr::_StoryChatUserData()->AddWaiteStoryChat(_ObserveID());
    MEventCentre::Broadcast(MEventType::OnNewStoryArgs, OnCommonStringArgs{_ObserveID()});
  }
  GameDataMgr::_StoryChatUserData()->SaveData();
}

Shared<TutorialMissionCfgsItem> BaseTMObserver::FindRow() const {
  return GameDataMgr::TutorialMissionCfgs()->GetConfig(_ObserveID());
}

// For a reached goal the base passes the unchanged value, so SetProgress neither announces nor
// saves; the log line is still written.
void BaseTMObserver::AddProgress(int64_t delta) {
  ProgressBinding::AddProgress(delta);
  Log::i("添加引导任务进度");
}

void BaseTMObserver::SetProgress(int64_t value) {
  const auto record = GetLocalData();
  if (value == record->ActionProgress) return;
  record->SetActionProgress(value);
  // Listeners get the uncapped value beside the target, for example 5 and 3.
  MEventCentre::Broadcast(MEventType::OnTMUpdateROPArgs, OnTMUpdateROPArgs{_ObserveID(), value, Target()});
  record->SaveData();
}
