#pragma once

#include "data/observers/BaseObserver.h"

// Once a second it finishes jobs whose time is up, has the next one offered, and releases entrusts and timed games when
// they are due. It brings nobody itself: the hall takes a release with Use..., and counts the offers that wait there.
class SpecialMissionObserver : public BaseObserver {
 public:
  SpecialMissionObserver() { TryStartRepeatCheck(); }

  // The first tutorial pauses the checks with Clear and resumes them with this; the counts are kept.
  void TryStartRepeatCheck();
  void Clear() override;
  void OnPerSecCheck();

  // Released, and not taken yet.
  int haveEntrustCanGen() const { return m_HaveEntrustCanGen; }
  int haveQTEMissionCanGen() const { return m_HaveQTEMissionCanGen; }
  void SetHaveEntrustCanGen(int count) { m_HaveEntrustCanGen = std::max(count, 0); }
  void SetHaveQTEMissionCanGen(int count) { m_HaveQTEMissionCanGen = std::max(count, 0); }
  // Taking one starts the wait for the next. Asking for more than there are does nothing.
  void UseHaveEntrustCanGen(int count);
  void UseHaveQTEMissionCanGen(int count);

  // Waiting in the hall for the player's answer.
  int waiteDealEntrustNum() const { return m_WaiteDealEntrustNum; }
  int waiteDealQTEMissionNum() const { return m_WaiteDealQTEMissionNum; }
  void SetWaiteDealEntrustNum(int count);
  void SetWaiteDealQTEMissionNum(int count);
  void AddWaiteDealEntrustNum(int count) { SetWaiteDealEntrustNum(m_WaiteDealEntrustNum + count); }
  void SubWaiteDealEntrustNum(int count) { AddWaiteDealEntrustNum(-count); }
  void AddWaiteDealQTEMissionNum(int count) { SetWaiteDealQTEMissionNum(m_WaiteDealQTEMissionNum + count); }
  void SubWaiteDealQTEMissionNum(int count) { AddWaiteDealQTEMissionNum(-count); }

 private:
  static constexpr char m_SpecialMissionTimer[] = "SpecialMissionTimer";

  int m_HaveEntrustCanGen = 0, m_HaveQTEMissionCanGen = 0;
  int m_WaiteDealEntrustNum = 0, m_WaiteDealQTEMissionNum = 0;
};
