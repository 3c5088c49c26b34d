#pragma once

#include "data/BaseCfgs.h"

struct TGRarityCfgsItem {
  std::string ID;
  int64_t Quality = 0;  // higher is rarer
  std::string NameID;
  std::string TGBorderRes;
  std::string TGHeadBgRes;
  std::string TGBgRes;
  std::string Color;
  int64_t TGTourCD = 0;
  int64_t TGroupAwardBuffPCT = 0;  // percent on the awards of a tour group that such a guide leads
  FIELDS(ID, Quality, NameID, TGBorderRes, TGHeadBgRes, TGBgRes, Color, TGTourCD, TGroupAwardBuffPCT)
};

// The rarities of tour guides.
class TGRarityCfgs : public BaseCfgs<TGRarityCfgsItem> {
 public:
  Shared<TGRarityCfgsItem> GetTargetQualityCfgs(int64_t quality) const;
};

DECLARE_TABLE(TGRarityCfgs)
