#pragma once

#include "data/BaseCfgs.h"

// Two halves of a name, as language keys.
struct NickNameCfgsItem {
  std::string ID;
  std::string LastName;
  std::string FirstName;
  FIELDS(ID, LastName, FirstName)
};

// The parts from which the game proposes a name for the agency.
class NickNameCfgs : public BaseCfgs<NickNameCfgsItem> {
 public:
  // Joins the halves of two different rows, where there are two.
  std::string RandomName() const;
};

DECLARE_TABLE(NickNameCfgs)
