#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"

ENUM(ESpotServiceType, Food, Live, Traffic, Play, Buy)

// What one level of a service adds.
struct SpotServiceLvCfg {
  std::string FID;
  std::string ID;
  int64_t Level = 0;
  int64_t PerCusGoodRate = 0;
  int64_t AwardSpotScore = 0;
  int64_t SignCoinsBuff = 0;  // percent on every sign price
  FIELDS(FID, ID, Level, PerCusGoodRate, AwardSpotScore, SignCoinsBuff)
};

// A local business that the agency signs and levels up.
struct SpotServiceCfgsItem {
  std::string ID;
  std::string NameID;
  std::string DesID;
  std::string Type;  // an ESpotServiceType
  std::vector<std::string> Coord;
  std::string IconRes;
  std::string BgRes;
  std::string BgSmallRes;
  std::string SkillID;
  std::string ThemeID;
  std::vector<std::string> BusTGroupCusOutStationChatPools;
  std::vector<std::string> BusTGroupTGOutStationChatPools;
  std::vector<Shared<SpotServiceLvCfg>> Lv;
  std::vector<Condition> ExploreCond;
  int64_t maxLv = 0;  // computed at load
  FIELDS(ID, NameID, DesID, Type, Coord, IconRes, BgRes, BgSmallRes, SkillID, ThemeID, BusTGroupCusOutStationChatPools,
         BusTGroupTGOutStationChatPools, Lv, ExploreCond, maxLv)

  Shared<SpotServiceLvCfg> GetLvCfg(int64_t level) const;
};

// The providers of food, lodging, transport, fun and shopping all over the world map.
class SpotServiceCfgs : public BaseCfgs<SpotServiceCfgsItem> {
 public:
  using BaseCfgs::GetConfig;
  // The first service of a kind.
  Shared<SpotServiceCfgsItem> GetConfig(ESpotServiceType type) const;
  // The top levels of all services together.
  int64_t totalServiceLv() const { return m_TotalServiceLv; }
  int64_t GetTargetLvPerCusGoodRate(const std::string& serviceId, int64_t level) const;

 protected:
  void DoAfterConfigLoaded() override;

 private:
  int64_t m_TotalServiceLv = 0;
};

DECLARE_TABLE(SpotServiceCfgs)
