#pragma once

#include "data/observers/BaseObserver.h"

// Watches the branch stores under construction and moves each to its check as soon as its building time is up. At
// game start it also catches up the stores that finished while the game was closed.
class TAStoreObServer : public BaseObserver {
 public:
  TAStoreObServer();

  // The store has just been put into building; one without building time moves on at once.
  void AddATAStoreToBuildList(const std::string& taStoreId);
  void OnTAStoreBuilded(const std::string&) {}
  const std::vector<std::string>& taStoreIDL() const { return m_TAStoreIDL; }

 private:
  static constexpr const char* kTimerKey = "TAStoreBuildTimer";

  void Clear() override;
  void CheckTAStoreInBuilding();
  void CheckIsNeedRepeatCheck();
  void CheckTAStoreBuildIsDone();
  void Watch(const std::string& taStoreId);

  std::vector<std::string> m_TAStoreIDL;
};
