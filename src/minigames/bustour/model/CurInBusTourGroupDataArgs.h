#pragma once

#include "minigames/bustour/model/InBusTourGroupStationDataArgs.h"

class BaseUserData;

// The bus trip under way. Change it through BusTourGroupUserData, which saves.
class CurInBusTourGroupDataArgs {
 public:
  using Stations = std::vector<Shared<InBusTourGroupStationDataArgs>>;

  CurInBusTourGroupDataArgs() = default;
  CurInBusTourGroupDataArgs(std::string guideId, std::string storeId, int64_t power, Stations stations);

  // The bus has reached the last station, and only the result is left.
  bool isEnd() const { return m_IsEnd; }
  bool isGetStartAward() const { return m_IsGetStartAward; }
  int64_t addPowerSkillTriggerCount() const { return m_AddPowerSkillTriggerCount; }
  int64_t goodRate() const { return m_GoodRate; }
  int64_t power() const { return m_Power; }
  const std::string& tgCfgID() const { return m_TGCfgID; }
  const std::string& taStoreCfgID() const { return m_TAStoreCfgID; }
  const OrderedMap<std::string, int64_t>& awardBagDic() const { return m_AwardBagDic; }
  const Stations& inBusTourGroupStationDataL() const { return m_InBusTourGroupStationDataL; }

  // The station that the bus is at or heading for, and the one that it left last.
  Shared<InBusTourGroupStationDataArgs> GetFirstNotPassStationData() const;
  Shared<InBusTourGroupStationDataArgs> GetLastPassStationData() const;

  // False, and no change, when there is too little.
  bool ReleasePower(int64_t amount);
  bool AddPower(int64_t amount);
  int64_t GetCanAdAddPowerCount() const;
  // Whether the tables know its store, its guide and every station's route or service, and a station is ahead of
  // the bus unless it has reached the end.
  bool CanBeShown() const;
  // Whether the bus has reached a station or had the start award.
  bool HasLeft() const;
  // After a load: keeps its counts from going below 0, and drops collected goods that the tables do not know.
  void ClampLoaded(BaseUserData& record);
  // The contracts that the good rate is worth.
  int64_t GetContractCount() const;

 private:
  friend class BusTourGroupUserData;

  bool m_IsEnd = false;
  bool m_IsGetStartAward = false;
  int64_t m_AddPowerSkillTriggerCount = 0;
  int64_t m_GoodRate = 0;
  int64_t m_Power = 0;
  int64_t m_AdGetPowerCount = 0;
  std::string m_TGCfgID;
  std::string m_TAStoreCfgID;
  OrderedMap<std::string, int64_t> m_AwardBagDic;
  Stations m_InBusTourGroupStationDataL;
  FIELDS(m_IsEnd, m_IsGetStartAward, m_AddPowerSkillTriggerCount, m_GoodRate, m_Power, m_AdGetPowerCount, m_TGCfgID,
         m_TAStoreCfgID, m_AwardBagDic, m_InBusTourGroupStationDataL)
};
