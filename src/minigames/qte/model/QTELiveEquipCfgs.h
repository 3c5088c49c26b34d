#pragma once

#include "data/BaseCfgs.h"

struct QTELiveEquipCfgsItem {
  std::string ID;
  std::string NameID;
  std::string ResID;
  FIELDS(ID, NameID, ResID)
};

// The furniture that guests of the hotel game ask for.
class QTELiveEquipCfgs : public BaseCfgs<QTELiveEquipCfgsItem> {
 public:
  // A layout knows its pieces only by their sprites. Empty when no row has that one.
  std::string GetIdByResName(const std::string& resName) const;

 protected:
  void DoAfterConfigLoaded() override;

 private:
  OrderedMap<std::string, std::string> m_ResIDDic;
};

DECLARE_TABLE(QTELiveEquipCfgs)
