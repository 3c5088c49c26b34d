#pragma once

#include "data/daily/BaseDailyUserDatas.h"
#include "progression/model/SpecialMissionInfo.h"

// The expatriate jobs and entrusts under way, and when the next visitor of each kind is due. A new day resets the
// schedule; missions under way carry on.
class SpecialMissionDailyUserDataArgs : public BaseDailyUserDatas {
 public:
  // The customers' record hooks itself in: what a customer gains for an errand done, given to them; returns the gain.
  static inline int64_t (*rewardEntrustLikability)(const std::string& cusId) = nullptr;

  void OnFirstInit() override { Reset(); }
  void OnPassDay() override { Reset(); }
  // The next visitors are due at most the longest wait from now, and a job ends at most its duration from now.
  void KeepTimesBehind(BaseUserData& record, int64_t now) override;
  void NextDay() { Reset(); }
  void Reset();

  // The schedule. Without an argument the time is drawn; the wait grows with the offers seen today.
  int64_t nextExpatriatesTime() const { return m_NextExpatriatesTime; }
  int64_t nextEntrustTime() const { return m_NextEntrustTime; }
  int64_t nextQTEMissionTime() const { return m_NextQTEMissionTime; }
  void SetNextExpatriatesTime();
  void SetNextEntrustTime();
  void SetNextQTEMissionTime();
  void SetNextExpatriatesTime(int64_t time);
  void SetNextEntrustTime(int64_t time);
  void SetNextQTEMissionTime(int64_t time);
  int todayEntrustShowCount() const { return m_TodayEntrustShowCount; }
  void AddTodayEntrustNum(int count);
  void AddTodayQTENum(int count);

  const std::vector<std::string>& areadyApearExpatriatesL() const { return m_AreadyApearExpatriatesL; }
  const std::vector<Shared<ExpatriatesUserInfo>>& excuteExpatriatesL() const { return m_ExcuteExpatriatesL; }
  Shared<ExpatriatesUserInfo> FindExpatriatesById(const std::string& missionId) const;
  // The latest job that the player has not answered, or none.
  Shared<ExpatriatesUserInfo> GetNowWaiteDealExpatriates() const;
  // Has a visitor who has not come today offer a job. `force` ignores come conditions and the limit.
  void GenExpatriates(bool force = false);
  void ChangeExpatriatesStatus(Shared<ExpatriatesUserInfo> job, EExpatriatesStatus status);
  void AcceptNowExpatriates();
  void RefuseNowExpatriates();
  void CompleteExpatriates(const std::string& missionId);

  const std::vector<Shared<EntrustUserInfo>>& excuteEntrustL() const { return m_ExcuteEntrustL; }
  Shared<EntrustUserInfo> FindEntrustById(const std::string& missionId) const;
  void AddEntrustMission(const Shared<EntrustUserInfo>& entrust);
  void RemoveEntrustMission(Shared<EntrustUserInfo> entrust);
  // Hands over the goods and pays the awards; false, with nothing changed, when the bag lacks the goods.
  bool CompleteEntrust(Shared<EntrustUserInfo> entrust);
  bool CompleteEntrust(const std::string& missionId);

  // An id that no saved mission has, and that has not been handed out before in this run.
  std::string NewMissionId();

 private:
  int64_t m_NextExpatriatesTime = 0;
  int64_t m_NextEntrustTime = 0;
  int64_t m_NextQTEMissionTime = 0;
  int m_TodayEntrustShowCount = 0;
  int m_TodayQTEMissionShowCount = 0;
  std::vector<std::string> m_AreadyApearExpatriatesL;
  std::vector<Shared<ExpatriatesUserInfo>> m_ExcuteExpatriatesL;
  std::vector<Shared<EntrustUserInfo>> m_ExcuteEntrustL;
  int64_t m_LastMissionNumber = 0;  // of this run
  DERIVED_FIELDS(BaseDailyUserDatas, m_NextExpatriatesTime, m_NextEntrustTime, m_NextQTEMissionTime,
                 m_TodayEntrustShowCount, m_TodayQTEMissionShowCount, m_AreadyApearExpatriatesL, m_ExcuteExpatriatesL,
                 m_ExcuteEntrustL)
};
