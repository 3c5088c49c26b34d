#pragma once

#include "data/BaseCfgs.h"

struct TGroupCfgsItem {
  std::string ID;
  std::string SecondAreaID;  // the store placed on this area offers the tour
  std::string NameID;
  std::string DesID;
  std::vector<std::string> GetAwardDesPools;
  std::string TGroupRID;
  FIELDS(ID, SecondAreaID, NameID, DesID, GetAwardDesPools, TGroupRID)
};

// The tour groups that can turn up at the stores.
class TGroupCfgs : public BaseCfgs<TGroupCfgsItem> {
 public:
  std::vector<Shared<TGroupCfgsItem>> GetTargetRarityTGroupCfgs(const std::string& rarityId) const;

 protected:
  void DoAfterConfigLoaded() override { InitTGroupRD(); }

 private:
  void InitTGroupRD();

  OrderedMap<std::string, std::vector<Shared<TGroupCfgsItem>>> m_TGroupRD;
};

DECLARE_TABLE(TGroupCfgs)
