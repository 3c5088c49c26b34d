#pragma once

#include "data/BaseUserData.h"
#include "data/daily/BaseDailyUserDatas.h"

// Today's special-customer arrivals, and the buff visitors waiting to be served, who stay over midnight.
class DailySpCusUserDataArgs : public BaseDailyUserDatas {
 public:
  void OnFirstInit() override;
  void OnPassDay() override { ResetSpCount(); }
  void KeepTimesBehind(BaseUserData& record, int64_t now) override {
    record.KeepBehind(m_LastBuffSpLeaveTime, now, 0, "_DailySpCusUserDataArgs.m_LastBuffSpLeaveTime");
  }

  int buffSpCount() const { return m_BuffSpCount; }
  int debuffSpCount() const { return m_DebuffSpCount; }
  int64_t lastBuffSpLeaveTime() const { return m_LastBuffSpLeaveTime; }
  const std::vector<std::string>& waiteBuffSpCusIdL() const { return m_WaiteBuffSpCusIdL; }
  const OrderedMap<std::string, int>& spCusComeCount() const { return m_SpCusComeCount; }

  int GetSpCusComeCount(const std::string& spCusId) const;
  // Counts for the visitor and for its kind.
  void AddSpCusComeCount(const std::string& spCusId, int count);
  void AddBuffSpCount(int count);
  void AddDebuffSpCount(int count);
  void ResetSpCount();

  // Seconds until the next visitor of a kind; they grow with today's arrivals.
  int GetABuffSPComeIntv() const;
  int GetADebuffSPComeIntv() const;

  void EnqueueBuffSpCusId(const std::string& id);
  void DequeueBuffSpCusId();

 private:
  int m_BuffSpCount = 0;
  int m_DebuffSpCount = 0;
  int64_t m_LastBuffSpLeaveTime = std::numeric_limits<int64_t>::max();
  std::vector<std::string> m_WaiteBuffSpCusIdL;
  OrderedMap<std::string, int> m_SpCusComeCount;
  DERIVED_FIELDS(BaseDailyUserDatas, m_BuffSpCount, m_DebuffSpCount, m_LastBuffSpLeaveTime, m_WaiteBuffSpCusIdL,
                 m_SpCusComeCount)
};
