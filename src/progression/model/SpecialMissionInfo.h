#pragma once

#include "data/goods/GoodsItem.h"

ENUM(EExpatriatesStatus, WaitAccept, Refuse, Excute, CanComplete, Complete)

// Goods id to amount, fixed when a mission is offered.
using GoodsAmounts = OrderedMap<std::string, int64_t>;
// Works out the counts now, adding up those of equal goods.
GoodsAmounts ToGoodsAmounts(const std::vector<GoodsItem>& goods);
std::vector<GoodsItem> ToGoodsList(const GoodsAmounts& amounts);

// What expatriate jobs and entrusts share.
struct SpecialMissionInfo {
  SpecialMissionInfo() = default;
  SpecialMissionInfo(std::string cusId, std::string missionCfgId, GoodsAmounts awards);

  std::string m_MissionId;  // unique among the saved jobs and entrusts
  std::string m_CusId;
  std::string m_MissionCfgId;
  GoodsAmounts m_AwardD;
  FIELDS(m_MissionId, m_CusId, m_MissionCfgId, m_AwardD)

  // Names the mission in its red dot and in the completion event.
  std::string GetRedDotTag() const { return m_CusId + m_MissionCfgId; }
};

// A visitor's timed job.
struct ExpatriatesUserInfo : SpecialMissionInfo, std::enable_shared_from_this<ExpatriatesUserInfo> {
  using SpecialMissionInfo::SpecialMissionInfo;

  int64_t m_EndTime = 0;  // 0 until accepted
  EExpatriatesStatus m_Status = EExpatriatesStatus::WaitAccept;
  DERIVED_FIELDS(SpecialMissionInfo, m_EndTime, m_Status)

  void ChangeStatus(EExpatriatesStatus status);
};

// A customer's request for goods.
struct EntrustUserInfo : SpecialMissionInfo {
  EntrustUserInfo() = default;
  EntrustUserInfo(std::string cusId, std::string missionCfgId, GoodsAmounts consume, GoodsAmounts awards);

  int64_t m_AcceptTime = 0;  // 0 until accepted
  GoodsAmounts m_ConsumeD;
  DERIVED_FIELDS(SpecialMissionInfo, m_AcceptTime, m_ConsumeD)

  void SetAcceptTime(int64_t time) { m_AcceptTime = time; }
};
