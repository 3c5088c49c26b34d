#pragma once

#include "core/ABNames.h"
#include "data/BaseCfgs.h"

ENUM(ESkinSlotType, Hair, Body, LArm, RArm, LLeg_1, RLeg_1, LHold, RHold, Head, LLeg_2, RLeg_2)

// A picture to put into one skin slot of a figure; an empty name clears the slot.
struct ChangeSkinInfo {
  std::string type;
  std::string resName;
  ABNames abName = ABNames::character;
};

struct CostumeInfoItem {
  std::string FID;
  std::string Res;
  std::string Type;  // an ESkinSlotType
  FIELDS(FID, Res, Type)
};

struct CostumeCfgsItem {
  std::string ID;
  std::vector<CostumeInfoItem> CostumeInfo;
  FIELDS(ID, CostumeInfo)
};

// Costumes, each a list of parts with one picture per skin slot.
class CostumeCfgs : public BaseCfgs<CostumeCfgsItem> {
 public:
  // The parts of the costumes, in order; unknown ids add nothing.
  std::vector<ChangeSkinInfo> GetChangeSkinInfo(const std::vector<std::string>& ids) const;
  std::vector<ChangeSkinInfo> GetChangeSkinInfo(const std::string& id) const;
};

DECLARE_TABLE(CostumeCfgs)
