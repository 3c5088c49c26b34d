/*
 * Declares the service that holds newspaper pages between the moment their goal is reached and the
 * moment they open. Set-up fills the list of bindings, the timer works through the waiting pages,
 * and Clear drops both.
 */
#pragma once

#include "data/observers/BaseObserver.h"

class NewsTabloidObseverSimple;
struct NewsTabloidUserDataArgs;

// Watches the goals of the newspaper's pages, and shows each page once, when the moment suits it.
class NewsTabloidObserver : public BaseObserver {
 public:
  NewsTabloidObserver();

  void AddNewsTabloidToShowCheck(const Shared<NewsTabloidUserDataArgs>& news);
  std::vector<Shared<NewsTabloidObseverSimple>> GetObservers() const { return _ActiveNewsTabloidObsever; }

 private:
  static constexpr const char* timerKey = "NewsTabloidObserverTimer";
  // In seconds; each check opens one page at most.
  static constexpr float checkIntv = 1;

  void Clear() override;
  void SetUp();
  void InitNewsTabloidHook(const Shared<NewsTabloidObseverSimple>& binding);
  void CheckHaveNewsTabloidNeedShow();
  void CheckHaveNewsTabloidCanShow();
  void MarkShown(const Shared<NewsTabloidUserDataArgs>& news);

  std::vector<Shared<NewsTabloidObseverSimple>> _ActiveNewsTabloidObsever;
  // In the order they were queued, which is also the order in which they are tried.
  std::vector<Shared<NewsTabloidUserDataArgs>> _WaiteShowNewsTabloidDataL;
};
