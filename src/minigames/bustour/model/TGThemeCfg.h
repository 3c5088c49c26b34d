#pragma once

#include "data/BaseCfgs.h"

struct TGThemeCfgItem {
  std::string ID;
  std::string NameID;
  std::string DesID;
  std::string FarRes;
  std::string MiddleRes;
  std::string ClearRes;
  FIELDS(ID, NameID, DesID, FarRes, MiddleRes, ClearRes)
};

// The scenery of the bus ride and the race track, in three layers from far to near.
class TGThemeCfg : public BaseCfgs<TGThemeCfgItem> {
 public:
  Shared<TGThemeCfgItem> RandomGetACfg() const;
};

DECLARE_TABLE(TGThemeCfg)
