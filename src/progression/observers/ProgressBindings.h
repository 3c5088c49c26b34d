#pragma once

#include "progression/model/AchievementCfgs.h"
#include "progression/model/AchievementUserData.h"
#include "progression/model/DMTypeCfgs.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/MailboxCfgs.h"
#include "progression/model/NewsTabloidCfgs.h"
#include "progression/model/NewsTabloidUserData.h"
#include "progression/model/StoryChatUserData.h"
#include "progression/model/TutorialMissionCfgs.h"
#include "progression/model/TutorialMissionUserData.h"
#include "progression/observers/BaseActionConditionObsever.h"

// Ties the goal of a row to the saved entry that holds its progress. A feature's observer makes one binding per row
// with MakeShared, calls Init on it, and DisInit when it is done with it.
template <class Entry, class Row, auto Progress>
class ProgressBinding : public BaseActionConditionObsever {
 public:
  using BaseActionConditionObsever::BaseActionConditionObsever;

  Shared<Row> GetConfig() {
    if (!m_Row) m_Row = FindRow();
    return m_Row;
  }

  // Nothing is added to a goal that has been reached.
  void AddProgress(int64_t delta) override {
    const bool reached = CheckProgress();
    SetProgress((*GetLocalData()).*Progress + (reached ? 0 : delta));
  }

 protected:
  virtual Shared<Row> FindRow() const = 0;
  virtual Shared<Entry> GetLocalData() const = 0;

  Shared<IActionCondition> FindGoal() override { return GetLocalData() ? GetConfig() : nullptr; }
  int64_t Target() { return GetConfig()->GetTarget(); }

  // The entry of the observed id in a record with a Find, if that record is loaded.
  template <class Record>
  Shared<Entry> FindIn(const Shared<Record>& record) const {
    Shared<Entry> entry;
    if (record) record->Find(_ObserveID(), entry);
    return entry;
  }

 private:
  Shared<Row> m_Row;
};

// Announces the progress of an achievement.
class ACHVObseverSimple
    : public ProgressBinding<AchievementUserDataArgs, AchievementCfgsItem, &MissionProgress::ProgressValue> {
 public:
  using ProgressBinding::ProgressBinding;
  bool CheckProgress() override { return GetLocalData()->CheckProgress(); }
  void SetProgress(int64_t value) override;

 private:
  Shared<AchievementCfgsItem> FindRow() const override;
  Shared<AchievementUserDataArgs> GetLocalData() const override;
};

// Announces the progress of one of today's missions, and does nothing once the day has dropped it.
class DMObseverSimple
    : public ProgressBinding<DailyMissionUserDatasArgs, DailyMissionCfgsItem, &MissionProgress::ProgressValue> {
 public:
  using ProgressBinding::ProgressBinding;
  bool CheckProgress() override;
  void AddProgress(int64_t delta) override;
  void SetProgress(int64_t value) override;

 private:
  Shared<DailyMissionCfgsItem> FindRow() const override;
  Shared<DailyMissionUserDatasArgs> GetLocalData() const override;
  Shared<DailyMissionUserDatasArgs> MissionOrLog() const;
};

// Sends a mail each time its goal is reached, up to the row's limit.
class MailObseverSimple
    : public ProgressBinding<MailUserDataArgs, MailboxCfgsItem, &MailUserDataArgs::m_ProgressValue> {
 public:
  using ProgressBinding::ProgressBinding;
  bool CheckProgress() override { return GetLocalData()->CheckProgress(); }
  void SetProgress(int64_t value) override;

 private:
  Shared<MailboxCfgsItem> FindRow() const override;
  Shared<MailUserDataArgs> GetLocalData() const override;
};

// Releases a news item, once.
class NewsTabloidObseverSimple
    : public ProgressBinding<NewsTabloidUserDataArgs, NewsTabloidCfgsItem, &NewsTabloidUserDataArgs::m_ProgressValue> {
 public:
  using ProgressBinding::ProgressBinding;
  bool CheckProgress() override { return GetLocalData()->CheckProgress(); }
  void SetProgress(int64_t value) override;

 private:
  Shared<NewsTabloidCfgsItem> FindRow() const override;
  Shared<NewsTabloidUserDataArgs> GetLocalData() const override;
};

// Releases a street story, once.
class StoryChatObseverSimple
    : public ProgressBinding<StoryChatUserDataArgs, StoryChatCfgsItem, &StoryChatUserDataArgs::m_ProgressValue> {
 public:
  using ProgressBinding::ProgressBinding;
  bool CheckProgress() override { return GetLocalData()->CheckProgress(); }
  void SetProgress(int64_t value) override;

 private:
  Shared<StoryChatCfgsItem> FindRow() const override;
  Shared<StoryChatUserDataArgs> GetLocalData() const override;
};

// Announces the progress of the current tutorial mission, which alone is not capped at its target.
class BaseTMObserver : public ProgressBinding<TutorialMissionUserData, TutorialMissionCfgsItem,
                                              &TutorialMissionUserData::ActionProgress> {
 public:
  using ProgressBinding::ProgressBinding;
  bool CheckProgress() override { return GetLocalData()->ActionProgress >= Target(); }
  void AddProgress(int64_t delta) override;
  void SetProgress(int64_t value) override;

 private:
  Shared<TutorialMissionCfgsItem> FindRow() const override;
  Shared<TutorialMissionUserData> GetLocalData() const override { return GameDataMgr::_TutorialMissionUserData(); }
};
