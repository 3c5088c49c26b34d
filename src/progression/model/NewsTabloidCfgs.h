#pragma once

#include "data/BaseCfgs.h"
#include "progression/model/IActionCondition.h"

// A newspaper page about the agency, shown once when its goal is reached.
struct NewsTabloidCfgsItem : IActionCondition {
  std::string ID;
  std::string TitleDesID;
  std::string SponserDesID;
  std::string MainTextDesID;
  int64_t NeedNotAnyPop = 0;     // not 0: waits until no popup is open
  std::string NeedInTargetView;  // an EGameView, or empty for any view
  DERIVED_FIELDS(IActionCondition, ID, TitleDesID, SponserDesID, MainTextDesID, NeedNotAnyPop, NeedInTargetView)
};

class NewsTabloidCfgs : public BaseCfgs<NewsTabloidCfgsItem> {};

DECLARE_TABLE(NewsTabloidCfgs)
