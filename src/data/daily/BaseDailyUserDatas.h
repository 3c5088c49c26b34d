#pragma once

class BaseUserData;

// A part of DailyUserData whose counters start afresh at local midnight. Every change ends with Save().
class BaseDailyUserDatas : public Object {
 public:
  // Runs once, for a new player.
  virtual void OnFirstInit() = 0;
  // Runs once per check that finds the day over, however many days have passed.
  virtual void OnPassDay() = 0;
  // The first second after the coming midnight.
  virtual int64_t GetNextDayStamp() const;
  // Marks DailyUserData dirty.
  virtual void Save();
  // With BaseUserData::KeepBehind on the daily record: the times of this part from which a counter or a timer counts.
  // The day's own stamp is not one of them; it only moves forward (CheckPassDay).
  virtual void KeepTimesBehind(BaseUserData& /*record*/, int64_t /*now*/) {}

  // Sets up the first day where there was none, and from then on checks the day every second.
  void InitCheckPassDayAfterGameReady();
  // Does nothing until the clock is trusted.
  void CheckPassDay();

  int64_t nextDayStamp() const { return m_NextDayStamp; }

 protected:
  int64_t m_NextDayStamp = 0;  // 0: never set up.
  FIELDS(m_NextDayStamp)

 private:
  bool m_SyncedFlag = false;
};
