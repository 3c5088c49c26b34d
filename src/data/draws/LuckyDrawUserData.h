#pragma once

#include "data/BaseUserData.h"

// The pity state of one pool.
struct LuckyDrawUserDataArgs {
  std::string m_CfgID;
  int m_NotDrawCount = 0;  // losses since the weight last changed
  int64_t m_NowWeight = 0;
  FIELDS(m_CfgID, m_NotDrawCount, m_NowWeight)
};

// The current weights of the draw pools. An id that the table lacks gives nothing and changes nothing.
class LuckyDrawUserData : public BaseUserData {
 public:
  void OnLoadFailAndNew() override { SaveData(); }

  // Created with the pool's base weight on first use.
  Shared<LuckyDrawUserDataArgs> GetLuckyDrawData(const std::string& luckyDrawCfgID);
  void AddLuckyDrawData(const std::string& luckyDrawCfgID);
  // A win returns the pool to its base weight; every KeepTime + 1 losses in a row raise it.
  void ResetDrawData(const std::string& luckyDrawCfgID);
  void AddNotDrawCount(const std::string& luckyDrawCfgID);

  // Guide recruits in a row that gave none of the best awards.
  int keepRecruitBadTGCount() const { return m_KeepRecruitBadTGCount; }
  void ResetKeepRecruitBadTGCount();
  void AddKeepRecruitBadTGCount();

 private:
  OrderedMap<std::string, Shared<LuckyDrawUserDataArgs>> m_LuckyDrawUserDataD;
  int m_KeepRecruitBadTGCount = 0;
  DERIVED_FIELDS(BaseUserData, m_LuckyDrawUserDataD, m_KeepRecruitBadTGCount)
};

DECLARE_RECORD(LuckyDrawUserData)
