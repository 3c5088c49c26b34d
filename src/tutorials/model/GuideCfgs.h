#pragma once

#include "data/BaseCfgs.h"

// The words of one tutorial step.
struct GuideCfgsItem {
  std::string ID;
  std::string Type;
  std::string Note;
  std::vector<std::string> LanIDs;          // what the talking character says
  std::string RoleID;                       // who says it; empty for the default speaker
  std::vector<std::string> LanWhiteTextID;  // hint texts, picked by index
  std::vector<std::string> Values;          // parameters for the step's script
  FIELDS(ID, Type, Note, LanIDs, RoleID, LanWhiteTextID, Values)
};

class GuideCfgs : public BaseCfgs<GuideCfgsItem> {};

DECLARE_TABLE(GuideCfgs)
