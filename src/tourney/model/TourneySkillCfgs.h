#pragma once

#include "data/BaseCfgs.h"

ENUM(ETourneySkillType, AroundXEliminate, ConvertOtherXEleProperty, EliminateXOtherSkillEle, ExtraAddPropertyX,
     DoubleAddPropertyX, ComboAddPropertyX, ExtraAddPowerX, RandomXEliminate, GetOtherXSkillEle, RandomScrollXY,
     AddXPCTRemainYPropertyTarget, DestroyAllXProperty, RecoverFullPower, BalanceProperty, SpawnFullSkillEle,
     ExchangeAllEle, RandomeDestroyXProperty, RandomeXWhiteSpread)

// A skill rides on a piece, or is dealt as a card at a station.
ENUM(ETourneySkillReleaseType, Ele, StationCard)

struct TourneySkillCfgsItem {
  std::string ID;
  std::string SkillReleaseType;  // an ETourneySkillReleaseType
  std::string NameID;
  std::string DesID;
  std::string IconRes;
  std::string Type;               // an ETourneySkillType
  std::vector<std::string> Args;  // the X, Y and Z of the type's name
  std::string PrefabRes;          // the marker on the cell while the skill waits
  std::string ReleaseRes;
  std::string FXRes1;
  std::string FXRes2;
  std::string FXRes3;
  FIELDS(ID, SkillReleaseType, NameID, DesID, IconRes, Type, Args, PrefabRes, ReleaseRes, FXRes1, FXRes2, FXRes3)

  // A missing argument reads as 0.
  int IntArg(size_t index) const;
  float FloatArg(size_t index) const;
};

// The skills of the tourney match.
class TourneySkillCfgs : public BaseCfgs<TourneySkillCfgsItem> {
 public:
  std::vector<Shared<TourneySkillCfgsItem>> GetAllReleaseTypeSkillCfg(ETourneySkillReleaseType type) const;
};

DECLARE_TABLE(TourneySkillCfgs)
