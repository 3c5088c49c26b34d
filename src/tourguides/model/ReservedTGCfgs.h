#pragma once

#include "data/BaseCfgs.h"

// Two guide tables whose names are reserved. The game does not load them.

struct TGMapCfgsItem {
  std::string ID;
  FIELDS(ID)
};
class TGMapCfgs : public BaseCfgs<TGMapCfgsItem> {};

struct TGRECfgsItem {
  std::string ID;
  FIELDS(ID)
};
class TGRECfgs : public BaseCfgs<TGRECfgsItem> {};
