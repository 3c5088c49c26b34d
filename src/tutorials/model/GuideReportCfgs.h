#pragma once

#include "data/BaseCfgs.h"

// What analytics is told when a tutorial step is finished.
struct GuideReportCfgsItem {
  std::string ID;
  std::string GuideCfgID;  // empty for rows that a script reports by their own id
  std::string ReportType;
  std::string ReportProperty;
  std::string ReportDes;
  FIELDS(ID, GuideCfgID, ReportType, ReportProperty, ReportDes)
};

class GuideReportCfgs : public BaseCfgs<GuideReportCfgsItem> {
 public:
  // The first row for a step, or none.
  Shared<GuideReportCfgsItem> GetReportCfgByGuideCfgID(const std::string& guideID) const;

 protected:
  void DoAfterConfigLoaded() override;

 private:
  OrderedMap<std::string, Shared<GuideReportCfgsItem>> m_GuideMapReportDic;
};

DECLARE_TABLE(GuideReportCfgs)
