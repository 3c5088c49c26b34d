/*
 * Converts goods between lists and amounts by id, and gives new jobs and entrusts their id from
 * the daily record.
 */
#include "progression/model/SpecialMissionInfo.h"

#include "core/MEventCentre.h"
#include "data/daily/DailyUserData.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"

GoodsAmounts ToGoodsAmounts(const std::vector<GoodsItem>& goods) {
  GoodsAmounts amounts;
  // Two items of one id with counts 5 and 3 become a single entry of 8.
  for (const GoodsItem& item : goods) amounts[item.GetGoodsID()] += item.Count();
  return amounts;
}

std::vector<GoodsItem> ToGoodsList(const GoodsAmounts& amounts) {
  std::vector<GoodsItem> goods;
  for (const auto& [id, amount] : amounts) goods.emplace_back(id, amount);
  return goods;
}

// The daily record must be loaded by now, since it hands out the id; the default constructor asks
// for none.
SpecialMissionInfo::SpecialMissionInfo(std::string cusId, std::string missionCfgId, GoodsAmounts awards)
    : m_MissionId(GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>()->NewMissionId()),
      m_CusId(std::move(cusId)),
      m_MissionCfgId(std::move(missionCfgId)),
      m_AwardD(std::move(awards)) {}

EntrustUserInfo::EntrustUserInfo(std::string cusId, std::string missionCfgId, GoodsAmounts consume, GoodsAmounts awards)
    : SpecialMissionInfo(std::move(cusId), std::move(missionCfgId), std::move(awards)),
      m_ConsumeD(std::move(consume)) {}

void ExpatriatesUserInfo::ChangeStatus(EExpatriatesStatus status) {
  // Setting the same status again sends no event.
  if (m_Status == status) return;
  m_Status = status;
  // shared_from_this requires that a Shared already owns the job.
  MEventCentre::Broadcast(MEventType::OnExpatriatesStatusChangedArgs,
                          OnExpatriatesStatusChanged_Args{shared_from_this()});
}
