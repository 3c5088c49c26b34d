#pragma once

#include "data/BaseCfgs.h"
#include "hall/model/TGroupRWItem.h"

ENUM(ETravelAgencyLvUnlockType, Normal, TGp)

// A feature that the level-up popup announces.
struct TravelAgencyLvUnlockCfg {
  std::string FID;
  std::string UnlockType;  // an ETravelAgencyLvUnlockType
  std::string Title;
  std::string DesID;
  std::string TagTxtID;
  std::string BgRes;
  std::string IconRes;
  int64_t IsShowNew = 0;
  FIELDS(FID, UnlockType, Title, DesID, TagTxtID, BgRes, IconRes, IsShowNew)
};

// One agency level: the three total scores it takes, and what it brings.
struct TravelAgencyLvCfgsItem {
  std::string ID;
  int64_t Lv = 0;
  std::string IconRes;
  int64_t MainTAScore = 0;
  int64_t TGScore = 0;
  int64_t SpotScore = 0;
  int64_t ServiceLimit = 0;
  std::string ADMustTGroupRID;
  std::vector<Shared<TravelAgencyLvUnlockCfg>> Unlock;
  std::vector<Shared<TGroupRWItem>> TGroupRW;
  FIELDS(ID, Lv, IconRes, MainTAScore, TGScore, SpotScore, ServiceLimit, ADMustTGroupRID, Unlock, TGroupRW)

  std::vector<Shared<TravelAgencyLvUnlockCfg>> GetUnlockItemByType(ETravelAgencyLvUnlockType type) const;
};

// The levels of the agency.
class TravelAgencyLvCfgs : public BaseCfgs<TravelAgencyLvCfgsItem> {
 public:
  enum ScoreType { kMainScore = 1, kGuideScore = 2, kSpotScore = 3 };

  Shared<TravelAgencyLvCfgsItem> GetCfgByLevel(int64_t level) const;
  // The distance in one score from the current level to the next; 0 at the highest level.
  int64_t GetNowLvNeedScore(int scoreType) const;
};

DECLARE_TABLE(TravelAgencyLvCfgs)
