#pragma once

#include "data/BaseCfgs.h"

struct TourneyEliminateEleCfg {
  std::string FID;
  std::string EleType;  // an ETourneyEleType
  int64_t Weight = 0;
  FIELDS(FID, EleType, Weight)

  int GetWeight() const { return static_cast<int>(Weight); }
};

struct SkillElePoolCfgs {
  std::string FID;
  std::string SkillID;
  int64_t Weight = 0;
  FIELDS(FID, SkillID, Weight)

  int GetWeight() const { return static_cast<int>(Weight); }
};

struct TourneyTAStoreCfgsItem {
  std::string ID;
  std::string TAStoreID;  // the race passes this store's spots and services
  std::string ThemeCfgID;
  std::vector<Shared<TourneyEliminateEleCfg>> EliminateEle;
  std::vector<Shared<SkillElePoolCfgs>> SkillElePool;
  FIELDS(ID, TAStoreID, ThemeCfgID, EliminateEle, SkillElePool)
};

// The venues of tourney rounds, each with the pieces and skills that drop there.
class TourneyTAStoreCfgs : public BaseCfgs<TourneyTAStoreCfgsItem> {};

DECLARE_TABLE(TourneyTAStoreCfgs)
