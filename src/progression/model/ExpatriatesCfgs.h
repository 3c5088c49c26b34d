#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"

// A visitor who offers timed jobs.
struct ExpatriatesCfgsItem {
  std::string ID;
  int64_t ComeWeight = 0;  // not used: all visitors are equally likely
  std::vector<std::string> SpMissionIDs;
  std::string RoleID;
  std::vector<Condition> ComeCond;
  FIELDS(ID, ComeWeight, SpMissionIDs, RoleID, ComeCond)
};

class ExpatriatesCfgs : public BaseCfgs<ExpatriatesCfgsItem> {};

DECLARE_TABLE(ExpatriatesCfgs)
