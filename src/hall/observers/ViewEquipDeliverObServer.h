#pragma once

#include "data/observers/BaseObserver.h"

// Ends each facility's delivery when its time has come, and announces a new look with a banner.
class ViewEquipDeliverObServer : public BaseObserver {
 public:
  ViewEquipDeliverObServer();

  // A delivery that is due already ends within this call.
  void AddAEquipToDeliverList(const std::string& id);

  std::vector<std::string> equipIDL;  // The deliveries under way, oldest first.

 private:
  void Clear() override;
  void CheckEquipInDeliver();
  void CheckEquipIsDone();
  void CheckIsNeedRepeatCheck();

  bool m_IsTimerRunning = false;
};
